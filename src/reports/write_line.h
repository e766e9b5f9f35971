// A report line that holds one text: the text, then the end of line.
#pragma once

#include "output/channel.h"
#include "platform/ascii_text.h"

namespace rr {

inline void writeLine(Channel& out, AsciiText text) {
  out.writeText(text);
  out.endLine();
}

}  // namespace rr
