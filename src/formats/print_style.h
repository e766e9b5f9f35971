// The texts of whole numbers: print style and the number string.
#pragma once

#include <string>

namespace rr {

// A sign position (blank or "-"), the digits, one trailing blank: " 7 ".
std::string printStyle(long long value);
// The print style without its trailing blank: " 7".
std::string numberString(long long value);

}  // namespace rr
