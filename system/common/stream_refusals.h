// An output file that would harm one of the program's own streams is
// refused in the same words on every system. A report written into the
// program's own standard output mixes into the screen's transcript (and
// empties a file it was redirected to); one written into its own input
// waits there for ever; one written to a terminal puts a roster's bytes on
// a screen raw.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_failure.h"

namespace rr {

// `stream` is "standard input", "standard output" or "standard error".
inline FileError ownStreamRefused(std::string_view stream) {
  return FileError{FileFailure::AccessDenied, "the name opens the program's own " + std::string(stream),
                   "name a file that is not the program's input, output or error"};
}

inline FileError terminalRefused() {
  return FileError{FileFailure::AccessDenied, "the name opens a terminal",
                   "reports go to a file or the printer, never to a screen"};
}

}  // namespace rr
