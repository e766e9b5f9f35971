#include "formats/print_style.h"

#include <charconv>

namespace rr {
namespace {

// Writes the sign position, the digits and, when asked for, the trailing
// blank into one buffer: numbers are written by the thousand.
std::string signedDigits(long long value, bool trailingBlank) {
  const unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  char text[24];  // a sign, up to 20 digits, a blank
  text[0] = value < 0 ? '-' : ' ';
  char* end = std::to_chars(text + 1, text + sizeof text - 1, magnitude).ptr;
  if (trailingBlank) *end++ = ' ';
  return std::string(text, end);
}

}  // namespace

std::string numberString(long long value) { return signedDigits(value, false); }

std::string printStyle(long long value) { return signedDigits(value, true); }

}  // namespace rr
