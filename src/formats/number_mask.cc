#include "formats/number_mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "formats/print_style.h"

namespace rr {
namespace {

constexpr std::size_t kSignificantDigits = 16;

// base^0 to base^(Count - 1), made by the compiler.
template <typename Number, std::size_t Count>
constexpr std::array<Number, Count> powersOf(Number base) {
  std::array<Number, Count> powers{};
  Number power = 1;
  for (Number& p : powers) {
    p = power;
    power = static_cast<Number>(power * base);
  }
  return powers;
}

constexpr int kLargestPower = 19;
constexpr auto kPowersOfTen = powersOf<std::uint64_t, kLargestPower + 1>(10);

int digitCount(std::uint64_t value) {
  int count = 1;
  while (count <= kLargestPower && value >= kPowersOfTen[static_cast<std::size_t>(count)]) ++count;
  return count;
}

// A value as a whole number of units of a power of ten: digits x 10^exponent.
struct ScaledDigits {
  bool negative = false;
  std::uint64_t digits = 0;
  int exponent = 0;
};

// The exact value of a float, m x 2^k, as a whole number N in limbs of nine
// decimal digits (the lowest first) times 10^exponent: N is m x 2^k for a
// whole value, m x 5^-k with the exponent k otherwise. 14 limbs hold the
// largest, m x 5^149 (112 digits).
class ExactDecimal {
 public:
  ExactDecimal(std::uint32_t mantissa, int binaryExponent)
      : exponent_(binaryExponent < 0 ? binaryExponent : 0) {
    limbs_[0] = mantissa;  // below 2^24, one limb
    for (int k = binaryExponent; k > 0; k -= kTwoStep) multiply(std::uint32_t{1} << std::min(k, kTwoStep));
    for (int k = -binaryExponent; k > 0; k -= kFiveStep)
      multiply(kFivePowers[static_cast<std::size_t>(std::min(k, kFiveStep))]);
  }

  // The first 16 significant digits, the rest rounded to even on a tie.
  ScaledDigits significant(bool negative) const {
    const std::size_t digits =
        kLimbDigits * (size_ - 1) + static_cast<std::size_t>(digitCount(limbs_[size_ - 1]));
    if (digits <= kSignificantDigits) return {negative, low(), exponent_};
    // 17 digits and whether anything beyond them is not 0: the limbs below
    // `whole` are dropped whole, and `part` digits of limb `whole`.
    const std::size_t dropped = digits - (kSignificantDigits + 1);
    const std::size_t whole = dropped / kLimbDigits;
    const std::size_t part = dropped % kLimbDigits;
    const std::uint64_t scale = kPowersOfTen[part];
    std::uint64_t first = limb(whole + 2) * kPowersOfTen[2 * kLimbDigits - part] +
                          limb(whole + 1) * kPowersOfTen[kLimbDigits - part] + limb(whole) / scale;
    bool beyond = limb(whole) % scale != 0;
    for (std::size_t i = 0; i < whole; ++i) beyond = beyond || limbs_[i] != 0;
    const std::uint64_t last = first % 10;
    first /= 10;
    if (last > 5 || (last == 5 && (beyond || first % 2 == 1))) ++first;
    int exponent = exponent_ + static_cast<int>(dropped) + 1;
    if (first == kPowersOfTen[kSignificantDigits]) {
      first /= 10;
      ++exponent;
    }
    return {negative, first, exponent};
  }

 private:
  static constexpr std::size_t kLimbDigits = 9;
  static constexpr std::uint64_t kLimb = 1'000'000'000;
  static constexpr int kTwoStep = 29;   // 2^29 times a limb, plus a carry, fits in 64 bits
  static constexpr int kFiveStep = 13;  // 5^13 too
  static constexpr auto kFivePowers = powersOf<std::uint32_t, kFiveStep + 1>(5);

  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<std::uint32_t>(product % kLimb);
      carry = product / kLimb;
    }
    for (; carry != 0; carry /= kLimb) limbs_[size_++] = static_cast<std::uint32_t>(carry % kLimb);
  }

  std::uint64_t limb(std::size_t i) const { return i < size_ ? limbs_[i] : 0; }
  // The whole number, when it has at most 16 digits (two limbs).
  std::uint64_t low() const { return limb(1) * kLimb + limb(0); }

  std::array<std::uint32_t, 14> limbs_{};
  std::size_t size_ = 1;
  int exponent_;
};

// The 16 significant digits of the exact value that the float holds, whole
// or not, from the largest down to the smallest. The reports divide only by
// non-zero counts, so no value is infinite or NaN; should one ever come, it
// is shown as 0 rather than read as digits.
ScaledDigits significantDigits(float value) {
  if (!std::isfinite(value)) return {};
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const bool negative = (bits >> 31) != 0;
  const auto biased = static_cast<int>((bits >> 23) & 0xFFU);
  std::uint32_t mantissa = bits & 0x7FFFFFU;
  if (biased != 0) mantissa |= 0x800000U;
  if (mantissa == 0) return {};  // zero, of either sign, is no negative value
  return ExactDecimal(mantissa, std::max(biased, 1) - 150).significant(negative);
}

// "%" and the print style without its leading blank; a minus stays. Apart
// from the masks' own text, which it would cost a frame of strings.
template <typename Value>
[[gnu::noinline]] std::string overflowForm(Value value) {
  const std::string printed = printStyle(value);
  return "%" + printed.substr(printed.front() == ' ' ? 1 : 0);
}

// A mask of up to 14 places, given a value that fits it, drops its first
// digit before the value's 16th significant digit, so the 16th can only
// change the text through a carry from a 9, which both ways of rounding a
// tie make. Every mask of the reports has at most 7 places; a longer one is
// no mask of this program and gives the overflow form.
constexpr std::size_t kMostMaskPlaces = 14;

// The digits rounded half up to the mask's fraction places and set in its
// width, or the overflow form. Written from the right into one buffer
// whose left part is blanks already: the reports' numbers go through masks
// by the thousand.
template <typename Value>
std::string maskScaled(NumberMask mask, const ScaledDigits& value, Value original) {
  const int sign = value.negative ? 1 : 0;
  // An integer part longer than the mask overflows whatever the rounding:
  // the digits fit below 10^room.
  const int room = static_cast<int>(mask.integerPlaces()) - sign - value.exponent;
  const bool fits = static_cast<int>(mask.integerPlaces()) > sign &&
                    (value.digits == 0 || room > kLargestPower ||
                     (room >= 0 && value.digits < kPowersOfTen[static_cast<std::size_t>(room)]));
  if (!fits || mask.integerPlaces() + mask.fractionPlaces() > kMostMaskPlaces) return overflowForm(original);
  const int shift = value.exponent + static_cast<int>(mask.fractionPlaces());
  std::uint64_t units = 0;  // of the last fraction place
  if (shift >= 0) {
    units = value.digits * kPowersOfTen[static_cast<std::size_t>(shift)];
  } else if (-shift <= kLargestPower) {
    const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(-shift)];
    units = value.digits / scale + (value.digits % scale >= scale / 10 * 5 ? 1 : 0);
  }

  constexpr std::size_t kRoom = kMostMaskPlaces + 3;  // a minus, a carried digit and the point
  char text[kRoom];
  std::memset(text, ' ', kRoom);
  char* at = text + kRoom;
  for (std::size_t place = 0; place < mask.fractionPlaces(); ++place, units /= 10)
    *--at = static_cast<char>('0' + units % 10);
  if (mask.fractionPlaces() > 0) *--at = '.';
  do {
    *--at = static_cast<char>('0' + units % 10);
    units /= 10;
  } while (units != 0);
  if (value.negative) *--at = '-';
  const auto length = static_cast<std::size_t>(text + kRoom - at);
  if (length > mask.width()) return overflowForm(original);  // the carry added a digit
  return std::string(text + kRoom - mask.width(), mask.width());
}

std::uint64_t magnitudeOf(long long value) {
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

// The digits without their trailing zeros, the exponent raised to match.
ScaledDigits withoutTrailingZeros(ScaledDigits value) {
  while (value.digits != 0 && value.digits % 10 == 0) {
    value.digits /= 10;
    ++value.exponent;
  }
  return value;
}

// "3.90625E-003": the first digit, the rest after a point, the exponent in three digits.
std::string exponentForm(const std::string& digits, int power) {
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += "." + digits.substr(1);
  std::string exponent = std::to_string(std::abs(power));
  exponent.insert(0, exponent.size() < 3 ? 3 - exponent.size() : 0, '0');
  return text + "E" + (power < 0 ? "-" : "+") + exponent;
}

}  // namespace

std::string formatMask(NumberMask mask, long long value) {
  return maskScaled(mask, {value < 0, magnitudeOf(value), 0}, value);
}

std::string formatMask(NumberMask mask, float value) {
  return maskScaled(mask, significantDigits(value), value);
}

std::string printStyle(float value) {
  const ScaledDigits sig = withoutTrailingZeros(significantDigits(value));
  if (sig.digits == 0) return printStyle(0LL);
  const std::string sign = sig.negative ? "-" : " ";
  const std::string digits = std::to_string(sig.digits);
  const int power = static_cast<int>(digits.size()) - 1 + sig.exponent;  // of the first digit
  if (power < -1 || power >= static_cast<int>(kSignificantDigits))
    return sign + exponentForm(digits, power) + " ";
  // Positional: the integer digits (none below 1), then the fraction's.
  if (sig.exponent >= 0)
    return sign + digits + std::string(static_cast<std::size_t>(sig.exponent), '0') + " ";
  const std::size_t integerCount = digits.size() - static_cast<std::size_t>(-sig.exponent);
  return sign + digits.substr(0, integerCount) + "." + digits.substr(integerCount) + " ";
}

}  // namespace rr
