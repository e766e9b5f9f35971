// Numbers through a mask of "#" with at most one ".": "###", "##.##".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rr {

// A mask's shape: its width, the places before its point (all of them when
// it has none) and after it. Made from the mask's text where it is written,
// so that a report's masks are read when the program is compiled.
class NumberMask {
 public:
  // Implicit, so that a mask is written as its text: formatMask("##.##", v).
  constexpr NumberMask(const char* text) : NumberMask(std::string_view(text)) {}
  constexpr explicit NumberMask(std::string_view text) {
    std::size_t point = 0;
    while (point < text.size() && text[point] != '.') ++point;
    const std::size_t fraction = point < text.size() ? text.size() - point - 1 : 0;
    if (point + fraction > kMostPlaces) return;  // no place before the point: every value overflows
    width_ = static_cast<std::uint8_t>(text.size() & kField);
    integerPlaces_ = static_cast<std::uint8_t>(point & kField);
    fractionPlaces_ = static_cast<std::uint8_t>(fraction & kField);
  }

  constexpr std::size_t width() const { return width_; }
  constexpr std::size_t integerPlaces() const { return integerPlaces_; }
  constexpr std::size_t fractionPlaces() const { return fractionPlaces_; }

 private:
  // A mask of up to 14 places, given a value that fits it, drops its first
  // digit before the value's 16th significant digit, so the 16th can only
  // change the text through a carry from a 9, which both ways of rounding
  // a tie make. Every mask of the reports has at most 7 places; a longer
  // one is no mask of this program and is kept as one that no value fits.
  static constexpr std::size_t kMostPlaces = 14;
  // Four bits hold each count, and the width of 14 places and a point: a
  // mask's text is at most 15 characters, and the mask is passed in one
  // register.
  static constexpr std::size_t kField = 0xF;

  std::uint8_t width_ : 4 = 0;
  std::uint8_t integerPlaces_ : 4 = 0;
  std::uint8_t fractionPlaces_ : 4 = 0;
};

// The text of the value through the mask: right-aligned in the mask's
// width, rounded half up to its fraction digits. A value whose integer part
// does not fit gives the overflow form: "%" and the value's print style
// without its leading blank, "%1000 ".
std::string formatMask(NumberMask mask, long long value);
// A single-precision value is taken at the exact value that it holds: a
// whole one as a whole number, any other by its 16 significant digits.
std::string formatMask(NumberMask mask, float value);
inline std::string formatMask(NumberMask mask, int value) {
  return formatMask(mask, static_cast<long long>(value));
}
inline std::string formatMask(NumberMask mask, long value) {
  return formatMask(mask, static_cast<long long>(value));
}

// The print style of a value that is not whole: a sign position, its 16
// significant digits without trailing zeros and no 0 before the point
// (" .5 ", " 133.3333282470703 "); below 0.1 or from 1E16 in exponent form
// (" 3.90625E-003 "). A whole value gives the whole number's print style.
std::string printStyle(float value);

}  // namespace rr
