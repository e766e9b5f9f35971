#include "formats/number_mask.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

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

// The reports' numbers go through masks by the thousand, so the usual ones
// take a path of whole-number arithmetic, in one buffer, that gives the
// same text as the decimal steps above; anything it cannot hold exactly
// takes those steps.

// A value as a whole number of units of a power of ten: digits x 10^exponent.
struct ScaledDigits {
  bool negative = false;
  std::uint64_t digits = 0;
  int exponent = 0;
};

constexpr int kLargestPower = 19;
constexpr std::array<std::uint64_t, kLargestPower + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kLargestPower + 1> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

int digitCount(std::uint64_t value) {
  int count = 1;
  while (count <= kLargestPower && value >= kPowersOfTen[static_cast<std::size_t>(count)]) ++count;
  return count;
}

// The 16 significant digits of a normal float with at most 60 binary places
// after its point, rounded to even on a tie: its fraction times ten gives
// one exact digit at a time, and the 17th digit with what remains after it
// decides the rounding. Empty for any other value.
std::optional<ScaledDigits> exactSignificantDigits(float value) {
  constexpr int kMostPlaces = 60;  // the fraction times ten still fits in 64 bits
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const auto biasedExponent = static_cast<int>((bits >> 23) & 0xFFU);
  const int places = 150 - biasedExponent;  // value = mantissa / 2^places
  if (biasedExponent == 0 || places <= 0 || places > kMostPlaces) return std::nullopt;
  const std::uint64_t mantissa = (bits & 0x7FFFFFU) | 0x800000U;
  const std::uint64_t fractionMask = (std::uint64_t{1} << places) - 1;
  std::uint64_t fraction = mantissa & fractionMask;
  ScaledDigits out{(bits >> 31) != 0, mantissa >> places, 0};
  int count = out.digits == 0 ? 0 : digitCount(out.digits);
  while (count <= kSignificantDigits && fraction != 0) {
    fraction *= 10;
    out.digits = out.digits * 10 + (fraction >> places);
    fraction &= fractionMask;
    --out.exponent;
    if (out.digits != 0) ++count;
  }
  for (; count < kSignificantDigits; ++count) {
    out.digits *= 10;
    --out.exponent;
  }
  if (count > kSignificantDigits) {
    const std::uint64_t dropped = out.digits % 10;
    out.digits /= 10;
    ++out.exponent;
    if (dropped > 5 || (dropped == 5 && (fraction != 0 || out.digits % 2 == 1))) ++out.digits;
    if (out.digits == kPowersOfTen[kSignificantDigits]) {
      out.digits /= 10;
      ++out.exponent;
    }
  }
  return out;
}

// The digits rounded half up to the mask's fraction places and set in its
// width, or the overflow form; empty when the units do not fit in 64 bits.
template <typename PrintStyle>
std::optional<std::string> maskScaled(std::string_view mask, const ScaledDigits& value, PrintStyle printed) {
  const MaskShape shape = shapeOf(mask);
  const int shift = value.exponent + static_cast<int>(shape.fractionPlaces);
  if (shape.fractionPlaces > kLargestPower || shift > kLargestPower) return std::nullopt;
  std::uint64_t units = 0;  // of the last fraction place
  if (shift >= 0) {
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(shift)];
    if (value.digits > UINT64_MAX / scale) return std::nullopt;
    units = value.digits * scale;
  } else if (-shift <= kLargestPower) {
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(-shift)];
    units = value.digits / scale + (value.digits % scale >= scale / 10 * 5 ? 1 : 0);
  }
  const std::uint64_t placeScale = kPowersOfTen[shape.fractionPlaces];
  const std::uint64_t integer = units / placeScale;
  const auto integerCount = static_cast<std::size_t>(digitCount(integer));
  if (integerCount + (value.negative ? 1 : 0) > shape.integerPlaces) return overflowForm(printed());

  char text[48];  // the widest mask that gets here: 20 digits either side
  const std::size_t length =
      integerCount + (value.negative ? 1 : 0) + (shape.fractionPlaces > 0 ? shape.fractionPlaces + 1 : 0);
  const std::size_t width = std::max(shape.width, length);
  if (width > sizeof text) return std::nullopt;
  std::memset(text, ' ', width - length);
  char* at = text + (width - length);
  if (value.negative) *at++ = '-';
  at = std::to_chars(at, text + width, integer).ptr;
  if (shape.fractionPlaces > 0) {
    *at++ = '.';
    std::uint64_t fraction = units % placeScale;
    for (std::size_t place = shape.fractionPlaces; place-- > 0; fraction /= 10)
      at[place] = static_cast<char>('0' + fraction % 10);
  }
  return std::string(text, width);
}

std::uint64_t magnitudeOf(long long value) {
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

// A count through a mask without a point, the commonest case by far: its
// digits right-aligned in the mask's width, or empty when it does not fit.
std::optional<std::string> countThroughPlainMask(std::string_view mask, long long value) {
  if (value < 0 || mask.empty() || mask.size() > kLargestPower || mask.find('.') != std::string_view::npos)
    return std::nullopt;
  auto rest = static_cast<std::uint64_t>(value);
  if (rest >= kPowersOfTen[mask.size()]) return std::nullopt;
  std::string text(mask.size(), ' ');
  std::size_t at = text.size();
  do {
    text[--at] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  return text;
}

}  // namespace

std::string formatMask(std::string_view mask, long long value) {
  if (std::optional<std::string> text = countThroughPlainMask(mask, value)) return std::move(*text);
  const auto printed = [value] { return printStyle(value); };
  std::optional<std::string> text = maskScaled(mask, {value < 0, magnitudeOf(value), 0}, printed);
  if (text) return std::move(*text);
  return applyMask(mask, wholeDecimal(value), printed);
}

std::string formatMask(std::string_view mask, float value) {
  value = finiteOrZero(value);
  if (isPlainWhole(value)) return formatMask(mask, static_cast<long long>(value));
  const auto printed = [value] { return printStyle(value); };
  if (const std::optional<ScaledDigits> digits = exactSignificantDigits(value)) {
    std::optional<std::string> text = maskScaled(mask, *digits, printed);
    if (text) return std::move(*text);
  }
  return applyMask(mask, fractionalDecimal(value), printed);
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
