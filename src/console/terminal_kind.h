// Whether a terminal can draw the screen, by the name that TERM gives it.
#pragma once

#include <string_view>

namespace rr {

// False for a terminal without a name, or one named "dumb" or "unknown":
// it gets the plain transcript, as a file or a pipe does.
bool terminalCanDraw(std::string_view term);

}  // namespace rr
