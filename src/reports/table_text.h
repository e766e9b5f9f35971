// A table's entry as the program's own text, which a sheet writes without
// the screen looking at its bytes: every entry of the reference tables is
// printable ASCII, as their definitions check when the program is compiled.
#pragma once

#include <string_view>

#include "platform/ascii_text.h"

namespace rr {

inline AsciiText tableText(std::string_view entry) { return AsciiText::vouched(entry); }

}  // namespace rr
