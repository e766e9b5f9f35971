#include "formats/number_mask.h"

#include <charconv>
#include <cmath>

#include "formats/print_style.h"

namespace rr {
namespace {

constexpr int kSignificantDigits = 16;
// Below this every whole single-precision value is also exact as a long long.
constexpr float kLargestPlainWhole = 1e15F;

// A number as decimal digits around its point.
struct Decimal {
  bool negative = false;
  std::string integerDigits;   // no leading zeros; empty for zero
  std::string fractionDigits;  // as many as the value has
};

struct MaskShape {
  std::size_t width = 0;
  std::size_t integerPlaces = 0;
  std::size_t fractionPlaces = 0;
};

MaskShape shapeOf(std::string_view mask) {
  const std::size_t point = mask.find('.');
  if (point == std::string_view::npos) return {mask.size(), mask.size(), 0};
  return {mask.size(), point, mask.size() - point - 1};
}

bool isPlainWhole(float value) {
  return std::isfinite(value) && std::fabs(value) < kLargestPlainWhole && std::trunc(value) == value;
}

Decimal wholeDecimal(long long value) {
  const std::string digits = numberString(value).substr(1);
  return {value < 0, digits == "0" ? std::string() : digits, {}};
}

// The 16 significant digits of the exact value, rounded to even on a tie,
// and the power of ten of the first one.
struct SignificantDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

SignificantDigits significantDigits(float value) {
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view sci(text, static_cast<std::size_t>(result.ptr - text));
  SignificantDigits out;
  std::size_t at = 0;
  if (sci[at] == '-') {
    out.negative = true;
    ++at;
  }
  const std::size_t e = sci.find('e');
  for (std::size_t i = at; i < e; ++i) {
    if (sci[i] != '.') out.digits += sci[i];
  }
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), out.exponent);
  return out;
}

Decimal fractionalDecimal(float value) {
  const SignificantDigits sig = significantDigits(value);
  Decimal d{sig.negative, {}, {}};
  if (sig.exponent >= 0) {
    const auto integerCount = static_cast<std::size_t>(sig.exponent) + 1;
    d.integerDigits = sig.digits.substr(0, integerCount);
    d.integerDigits.resize(integerCount, '0');
    if (integerCount < sig.digits.size()) d.fractionDigits = sig.digits.substr(integerCount);
  } else {
    d.fractionDigits = std::string(static_cast<std::size_t>(-sig.exponent - 1), '0') + sig.digits;
  }
  return d;
}

// Adds one unit in the last place of the digit string; a carry may lengthen it.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// Keeps `places` fraction digits, half up on the first dropped digit.
void roundToPlaces(Decimal& d, std::size_t places) {
  if (d.fractionDigits.size() <= places) {
    d.fractionDigits.resize(places, '0');
    return;
  }
  const bool up = d.fractionDigits[places] >= '5';
  d.fractionDigits.resize(places);
  if (!up) return;
  std::string all = d.integerDigits + d.fractionDigits;
  incrementDigits(all);
  d.integerDigits = all.substr(0, all.size() - places);
  d.fractionDigits = all.substr(all.size() - places);
}

// "%" and the print style without its leading blank; a minus stays.
std::string overflowForm(const std::string& printed) {
  return "%" + printed.substr(printed.front() == ' ' ? 1 : 0);
}

// The value's print style is made only for the overflow form, which needs it.
template <typename PrintStyle>
std::string applyMask(std::string_view mask, Decimal d, PrintStyle printed) {
  const MaskShape shape = shapeOf(mask);
  roundToPlaces(d, shape.fractionPlaces);
  const std::string integerText = d.integerDigits.empty() ? "0" : d.integerDigits;
  if (integerText.size() + (d.negative ? 1 : 0) > shape.integerPlaces) return overflowForm(printed());
  std::string text = (d.negative ? "-" : "") + integerText;
  if (shape.fractionPlaces > 0) text += "." + d.fractionDigits;
  if (text.size() < shape.width) text.insert(0, shape.width - text.size(), ' ');
  return text;
}

std::string withoutTrailingZeros(std::string digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string exponentForm(const SignificantDigits& sig) {
  const std::string digits = withoutTrailingZeros(sig.digits);
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  const int magnitude = std::abs(sig.exponent);
  std::string exponent = std::to_string(magnitude);
  exponent.insert(0, exponent.size() < 3 ? 3 - exponent.size() : 0, '0');
  return text + "E" + (sig.exponent < 0 ? "-" : "+") + exponent;
}

// The reports divide only by non-zero counts, so no value is infinite or NaN;
// should one ever come, it is shown as 0 rather than read as digits.
float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0F; }

// A whole number through a mask without a point, the masks of the counts:
// its sign and digits right-aligned in the mask's width, as applyMask()
// gives them, made without its decimal steps.
std::string wholeThroughMaskWithoutPoint(std::size_t width, long long value) {
  const std::string text = numberString(value);  // " 12" or "-12"
  const std::string_view shown = std::string_view(text).substr(value < 0 ? 0 : 1);
  if (shown.size() > width) return overflowForm(printStyle(value));
  std::string masked(width, ' ');
  masked.replace(width - shown.size(), shown.size(), shown);
  return masked;
}

}  // namespace

std::string formatMask(std::string_view mask, long long value) {
  if (mask.find('.') == std::string_view::npos) return wholeThroughMaskWithoutPoint(mask.size(), value);
  return applyMask(mask, wholeDecimal(value), [value] { return printStyle(value); });
}

std::string formatMask(std::string_view mask, float value) {
  value = finiteOrZero(value);
  if (isPlainWhole(value)) return formatMask(mask, static_cast<long long>(value));
  return applyMask(mask, fractionalDecimal(value), [value] { return printStyle(value); });
}

std::string printStyle(float value) {
  value = finiteOrZero(value);
  if (isPlainWhole(value)) return printStyle(static_cast<long long>(value));
  const SignificantDigits sig = significantDigits(value);
  const std::string sign = sig.negative ? "-" : " ";
  if (sig.exponent < -1 || sig.exponent >= kSignificantDigits) return sign + exponentForm(sig) + " ";
  const Decimal d = fractionalDecimal(value);
  const std::string fraction = withoutTrailingZeros(d.fractionDigits);
  return sign + d.integerDigits + (fraction.empty() ? "" : "." + fraction) + " ";
}

}  // namespace rr
