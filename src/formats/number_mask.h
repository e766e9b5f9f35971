// Numbers through a mask of "#" with at most one ".": "###", "##.##".
#pragma once

#include <string>
#include <string_view>

namespace rr {

// The text of the value through the mask: right-aligned in the mask's
// width, rounded half up to its fraction digits. A value whose integer part
// does not fit gives the overflow form: "%" and the value's print style
// without its leading blank, "%1000 ".
std::string formatMask(std::string_view mask, long long value);
// A single-precision value is taken at the exact value that it holds: a
// whole one as a whole number, any other by its 16 significant digits.
std::string formatMask(std::string_view mask, float value);
inline std::string formatMask(std::string_view mask, int value) {
  return formatMask(mask, static_cast<long long>(value));
}
inline std::string formatMask(std::string_view mask, long value) {
  return formatMask(mask, static_cast<long long>(value));
}

// The print style of a value that is not whole: a sign position, its 16
// significant digits without trailing zeros and no 0 before the point
// (" .5 ", " 133.3333282470703 "); below 0.1 or from 1E16 in exponent form
// (" 3.90625E-003 "). A whole value gives the whole number's print style.
std::string printStyle(float value);

}  // namespace rr
