#include "formats/number_mask.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "formats/print_style.h"

namespace rr {
namespace {

__extension__ typedef unsigned __int128 Wide;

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
constexpr int kFiveStep = 27;  // 5^27 is the largest power of five below 2^64
constexpr auto kPowersOfFive = powersOf<std::uint64_t, kFiveStep + 1>(5);

// A value as a whole number of units of a power of ten: digits x 10^exponent.
struct ScaledDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
  bool negative = false;
};

// floor(m x 2^e x 10^s), exactly, and whether anything was dropped.
struct ScaledValue {
  std::uint64_t whole = 0;
  bool dropped = false;
};

// The remainder of a division by 5^-s stays below 5^22 < 2^52 (s >= -22
// for any float), so 12 bits more of the dividend fit beside it.
constexpr int kDivisionStep = 12;

// m x 2^e x 10^s = m x 5^s x 2^(e + s) for the power s that makes it a
// number of 17 or 18 digits. Multiplied up, m x 5^s takes up to 150 bits
// for the smallest floats: high x 2^64 + low. Being m times an odd number,
// it drops bits in the shift only past m's trailing zeros. Divided down
// (s < 0, a whole value of 17 digits or more, so e + s > 0), m x 2^(e + s)
// is divided by 5^-s as by hand, a step of bits at a time.
ScaledValue scaledExactly(std::uint32_t mantissa, int binaryExponent, int decimalExponent) {
  const int shift = binaryExponent + decimalExponent;
  if (decimalExponent < 0) {
    const std::uint64_t divisor = kPowersOfFive[static_cast<std::size_t>(-decimalExponent)];
    std::uint64_t quotient = mantissa / divisor;
    std::uint64_t remainder = mantissa % divisor;
    for (int bits = shift; bits > 0; bits -= kDivisionStep) {
      const int step = std::min(bits, kDivisionStep);
      remainder <<= step;
      quotient = (quotient << step) | remainder / divisor;
      remainder %= divisor;
    }
    return {quotient, remainder != 0};
  }
  Wide high = 0;
  std::uint64_t low = mantissa;
  for (int s = decimalExponent; s > 0; s -= kFiveStep) {
    const std::uint64_t factor = kPowersOfFive[static_cast<std::size_t>(std::min(s, kFiveStep))];
    const Wide product = Wide{low} * factor;
    low = static_cast<std::uint64_t>(product);
    high = high * factor + (product >> 64);
  }
  if (shift >= 0) return {low << shift, false};
  const auto down = static_cast<unsigned>(-shift);  // below 128
  const Wide whole = down < 64 ? (high << (64 - down)) | (low >> down) : high >> (down - 64);
  return {static_cast<std::uint64_t>(whole), static_cast<int>(down) > std::countr_zero(mantissa)};
}

// The 16 significant digits of the exact value that the float holds, whole
// or not, the rest rounded to even on a tie: a number of 16 digits, or 0
// for zero. The reports divide only by non-zero counts, so no value is
// infinite or NaN; should one ever come, it is shown as 0 rather than read
// as digits.
ScaledDigits significantDigits(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const bool negative = (bits >> 31) != 0;
  const auto biased = static_cast<int>((bits >> 23) & 0xFFU);
  std::uint32_t mantissa = bits & 0x7FFFFFU;
  if (biased != 0) mantissa |= 0x800000U;
  if (mantissa == 0 || biased == 0xFF) return {};  // zero, of either sign, is no negative value
  const int binaryExponent = std::max(biased, 1) - 150;
  // The value lies in [2^p, 2^(p + 1)) and 10^d <= 2^p < 10^(d + 1), d
  // being p x log10(2) rounded down (78913 / 2^18 is close enough for any
  // float), so 10^(16 - d) times it lies in [10^16, 2 x 10^17).
  const int power = binaryExponent + static_cast<int>(std::bit_width(mantissa)) - 1;
  const int decimalExponent = static_cast<int>(kSignificantDigits) - ((power * 78913) >> 18);
  const ScaledValue scaled = scaledExactly(mantissa, binaryExponent, decimalExponent);
  const bool eighteen = scaled.whole >= kPowersOfTen[kSignificantDigits + 1];
  const std::uint64_t scale = eighteen ? 100 : 10;
  ScaledDigits digits{scaled.whole / scale, (eighteen ? 2 : 1) - decimalExponent, negative};
  const std::uint64_t rest = scaled.whole % scale;
  if (rest > scale / 2 || (rest == scale / 2 && (scaled.dropped || digits.digits % 2 == 1))) ++digits.digits;
  if (digits.digits == kPowersOfTen[kSignificantDigits]) {
    digits.digits /= 10;
    ++digits.exponent;
  }
  return digits;
}

// The value in units of the mask's last fraction place, rounded half up;
// nothing when its text would not fit the mask.
[[gnu::always_inline]] inline std::optional<std::uint64_t> unitsInMask(NumberMask mask, ScaledDigits value) {
  const int sign = value.negative ? 1 : 0;
  const std::size_t places = mask.fractionPlaces();
  // An integer part longer than the mask overflows whatever the rounding:
  // the digits fit below 10^room. Zero, of exponent 0, fits any mask.
  const int room = static_cast<int>(mask.integerPlaces()) - sign - value.exponent;
  const bool fits = static_cast<int>(mask.integerPlaces()) > sign && room >= 0 &&
                    (room > kLargestPower || value.digits < kPowersOfTen[static_cast<std::size_t>(room)]);
  if (!fits) return std::nullopt;
  const int shift = value.exponent + static_cast<int>(places);
  if (shift >= 0) return value.digits * kPowersOfTen[static_cast<std::size_t>(shift)];  // exact: it fits
  if (-shift > kLargestPower) return 0;                                                 // below half a unit
  const std::uint64_t scale = kPowersOfTen[static_cast<std::size_t>(-shift)];
  const std::uint64_t units = value.digits / scale + (value.digits % scale >= scale / 2 ? 1 : 0);
  // The text fills at most the mask's width: the carry may add a digit.
  const std::size_t integerWidth =
      mask.width() - static_cast<std::size_t>(sign) - (places > 0 ? places + 1 : 0);
  if (units >= kPowersOfTen[places + integerWidth]) return std::nullopt;
  return units;
}

// "00" to "99": the digits are written two at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// The last `count` digits of the number, zeros first where it has fewer,
// written to the left of `end`; returns where they start.
char* placeDigits(char* end, std::uint64_t number, std::size_t count) {
  for (; count >= 2; count -= 2, number /= 100) std::memcpy(end -= 2, &kDigitPairs[number % 100 * 2], 2);
  if (count == 1) *--end = static_cast<char>('0' + number % 10);
  return end;
}

// The units, the point after the integer digits and a minus before them,
// written to the left of `end`.
[[gnu::always_inline]] inline void writeUnits(char* end, std::uint64_t units, std::size_t places,
                                              bool negative) {
  std::uint64_t whole = units / kPowersOfTen[places];
  if (places > 0) *(end = placeDigits(end, units % kPowersOfTen[places], places) - 1) = '.';
  for (; whole >= 100; whole /= 100) std::memcpy(end -= 2, &kDigitPairs[whole % 100 * 2], 2);
  if (whole >= 10) {
    std::memcpy(end -= 2, &kDigitPairs[whole * 2], 2);
  } else {
    *--end = static_cast<char>('0' + whole);
  }
  if (negative) *--end = '-';
}

// "%" and the print style without its leading blank, in place of the text;
// a minus stays.
template <typename Value>
[[gnu::noinline]] void setOverflowForm(std::string& text, Value value) {
  text = printStyle(value);
  if (text.front() == ' ') {
    text.front() = '%';
  } else {
    text.insert(0, 1, '%');
  }
}

// The value's text through the mask: made at the mask's width of blanks and
// written from the right, or else the overflow form. The reports' numbers
// go through masks by the thousand, so this is the one string it makes,
// and a mask's text is returned as it is written.
template <typename Value>
std::string maskScaled(NumberMask mask, ScaledDigits value, Value original) {
  std::string text(mask.width(), ' ');
  const std::optional<std::uint64_t> units = unitsInMask(mask, value);
  if (units) {
    writeUnits(text.data() + text.size(), *units, mask.fractionPlaces(), value.negative);
  } else {
    setOverflowForm(text, original);
  }
  return text;
}

std::uint64_t magnitudeOf(long long value) {
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

}  // namespace

std::string formatMask(NumberMask mask, long long value) {
  return maskScaled(mask, {magnitudeOf(value), 0, value < 0}, value);
}

std::string formatMask(NumberMask mask, float value) {
  return maskScaled(mask, significantDigits(value), value);
}

// Positional, or below 0.1 and from 10^16 in exponent form: "3.90625E-003",
// the first digit, the rest after a point, the exponent in three digits.
std::string printStyle(float value) {
  const ScaledDigits sig = significantDigits(value);
  if (sig.digits == 0) return printStyle(0LL);
  char digits[kSignificantDigits];
  placeDigits(digits + kSignificantDigits, sig.digits, kSignificantDigits);
  int count = kSignificantDigits;
  int exponent = sig.exponent;
  for (; digits[count - 1] == '0'; --count) ++exponent;  // trailing zeros are shown by the exponent
  const int power = count - 1 + exponent;                // of the first digit
  const bool exponentForm = power < -1 || power >= static_cast<int>(kSignificantDigits);
  // The digits before the point: the first in exponent form, none below 1.
  const int before = exponentForm ? 1 : count + std::min(exponent, 0);
  char text[kSignificantDigits + 8];  // a sign, the digits, a point, "E-045" and the blank
  char* at = text;
  *at++ = sig.negative ? '-' : ' ';
  at = std::copy_n(digits, before, at);
  if (before < count) {
    *at++ = '.';
    at = std::copy_n(digits + before, count - before, at);
  }
  if (exponentForm) {
    const int magnitude = std::abs(power);  // below 100
    at = std::copy_n(power < 0 ? "E-0" : "E+0", 3, at);
    *at++ = static_cast<char>('0' + magnitude / 10);
    *at++ = static_cast<char>('0' + magnitude % 10);
  } else {
    at = std::fill_n(at, std::max(exponent, 0), '0');
  }
  *at++ = ' ';
  return std::string(text, at);
}

}  // namespace rr
