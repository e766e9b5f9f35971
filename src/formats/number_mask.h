// Numbers through a mask of "#" with at most one ".": "###", "##.##".
#pragma once

#include <algorithm>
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
    width_ = counted(text.size());
    integerPlaces_ = counted(point);
    fractionPlaces_ = counted(point < text.size() ? text.size() - point - 1 : 0);
  }

  constexpr std::size_t width() const { return width_; }
  constexpr std::size_t integerPlaces() const { return integerPlaces_; }
  constexpr std::size_t fractionPlaces() const { return fractionPlaces_; }

 private:
  // A mask longer than this gives the overflow form: no mask of the
  // reports is near it. Counts of bytes, so that a mask is passed in one
  // register.
  static constexpr std::size_t kLongest = 255;
  static constexpr std::uint8_t counted(std::size_t count) {
    return static_cast<std::uint8_t>(std::min(count, kLongest));
  }

  std::uint8_t width_ = 0;
  std::uint8_t integerPlaces_ = 0;
  std::uint8_t fractionPlaces_ = 0;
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
