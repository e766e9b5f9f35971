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

// The reports divide only by non-zero counts, so no value is infinite or NaN;
// should one ever come, it is shown as 0 rather than read as digits.
float finiteOrZero(float value) { return std::isfinite(value) ? value : 0.0F; }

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

// The 16 significant digits of the exact value, rounded to even on a tie,
// as the C++ library writes them, and the power of ten of the first one.
struct SignificantDigits {
  bool negative = false;
  std::string_view digits;  // 16 of them
  int exponent = 0;
};

class SignificantText {
 public:
  explicit SignificantText(float value) {
    const auto result = std::to_chars(text_, text_ + sizeof text_, static_cast<double>(value),
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view sci(text_, static_cast<std::size_t>(result.ptr - text_));
    std::size_t at = 0;
    if (sci[at] == '-') {
      digits_.negative = true;
      ++at;
    }
    // "d.ddd...e+XX": the first digit moved onto the point, so the 16 stand together.
    text_[at + 1] = text_[at];
    digits_.digits = sci.substr(at + 1, kSignificantDigits);
    const std::size_t e = sci.find('e');
    std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(),
                    digits_.exponent);
  }

  const SignificantDigits& digits() const { return digits_; }

 private:
  char text_[40];
  SignificantDigits digits_;
};

// The same digits as units, for a value the exact routine below declines.
ScaledDigits scaledThroughText(float value) {
  const SignificantText text(value);
  const SignificantDigits& sig = text.digits();
  ScaledDigits out{sig.negative, 0, sig.exponent - (kSignificantDigits - 1)};
  std::from_chars(sig.digits.data(), sig.digits.data() + sig.digits.size(), out.digits);
  return out;
}

// The 16 significant digits of a normal float with at most 60 binary places
// after its point: its fraction times ten gives one exact digit at a time,
// and the 17th digit rounds the 16th, half up. (The C library takes an
// exact tie to the even digit; no mask shows the difference, see
// kMostMaskPlaces.) Empty for any other value.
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
    if (dropped >= 5) ++out.digits;
    if (out.digits == kPowersOfTen[kSignificantDigits]) {
      out.digits /= 10;
      ++out.exponent;
    }
  }
  return out;
}

// "%" and the print style without its leading blank; a minus stays.
std::string overflowForm(const std::string& printed) {
  return "%" + printed.substr(printed.front() == ' ' ? 1 : 0);
}

// A mask of up to 14 places, given a value that fits it, drops its first
// digit before the value's 16th significant digit, so the 16th can only
// change the text through a carry from a 9, which both ways of rounding a
// tie make. Every mask of the reports has at most 7 places; a longer one is
// no mask of this program and gives the overflow form.
constexpr std::size_t kMostMaskPlaces = 14;

// The digits rounded half up to the mask's fraction places and set in its
// width, or the overflow form. Made by whole-number arithmetic in one
// buffer: the reports' numbers go through masks by the thousand.
template <typename PrintStyle>
std::string maskScaled(std::string_view mask, const ScaledDigits& value, PrintStyle printed) {
  const MaskShape shape = shapeOf(mask);
  const std::size_t sign = value.negative ? 1 : 0;
  // An integer part longer than the mask overflows whatever the rounding.
  const int leading = value.digits == 0 ? 0 : digitCount(value.digits) + value.exponent;
  if (static_cast<std::size_t>(std::max(leading, 1)) + sign > shape.integerPlaces ||
      shape.integerPlaces + shape.fractionPlaces > kMostMaskPlaces)
    return overflowForm(printed());
  const int shift = value.exponent + static_cast<int>(shape.fractionPlaces);
  std::uint64_t units = 0;  // of the last fraction place
  if (shift >= 0) {
    units = value.digits * kPowersOfTen[static_cast<std::size_t>(shift)];
  } else if (-shift <= kLargestPower) {
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(-shift)];
    units = value.digits / scale + (value.digits % scale >= scale / 10 * 5 ? 1 : 0);
  }
  const std::uint64_t placeScale = kPowersOfTen[shape.fractionPlaces];
  const std::uint64_t integer = units / placeScale;
  const auto integerCount = static_cast<std::size_t>(digitCount(integer));
  if (integerCount + sign > shape.integerPlaces) return overflowForm(printed());  // the carry added a digit

  char text[kMostMaskPlaces + 2];  // a minus, the digits and the point
  const std::size_t length = integerCount + sign + (shape.fractionPlaces > 0 ? shape.fractionPlaces + 1 : 0);
  const std::size_t width = std::max(shape.width, length);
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

std::string withoutTrailingZeros(std::string_view digits) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  return std::string(digits);
}

// "3.90625E-003": the first digit, the rest after a point, the exponent in three digits.
std::string exponentForm(const SignificantDigits& sig) {
  const std::string digits = withoutTrailingZeros(sig.digits);
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  std::string exponent = std::to_string(std::abs(sig.exponent));
  exponent.insert(0, exponent.size() < 3 ? 3 - exponent.size() : 0, '0');
  return text + "E" + (sig.exponent < 0 ? "-" : "+") + exponent;
}

}  // namespace

std::string formatMask(std::string_view mask, long long value) {
  return maskScaled(mask, {value < 0, magnitudeOf(value), 0}, [value] { return printStyle(value); });
}

std::string formatMask(std::string_view mask, float value) {
  value = finiteOrZero(value);
  if (isPlainWhole(value)) return formatMask(mask, static_cast<long long>(value));
  std::optional<ScaledDigits> digits = exactSignificantDigits(value);
  if (!digits) digits = scaledThroughText(value);
  return maskScaled(mask, *digits, [value] { return printStyle(value); });
}

std::string printStyle(float value) {
  value = finiteOrZero(value);
  if (isPlainWhole(value)) return printStyle(static_cast<long long>(value));
  const SignificantText text(value);
  const SignificantDigits& sig = text.digits();
  const std::string sign = sig.negative ? "-" : " ";
  if (sig.exponent < -1 || sig.exponent >= kSignificantDigits) return sign + exponentForm(sig) + " ";
  // Positional: the integer digits (none below 1), then the fraction's.
  const int integerDigits = sig.exponent + 1;  // 0 below 1
  const auto integerCount = static_cast<std::size_t>(integerDigits);
  const std::string fraction = withoutTrailingZeros(sig.digits.substr(integerCount));
  return sign + std::string(sig.digits.substr(0, integerCount)) + (fraction.empty() ? "" : "." + fraction) +
         " ";
}

}  // namespace rr
