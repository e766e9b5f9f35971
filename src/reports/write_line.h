// A report line that holds one text: the text, then the end of line.
#pragma once

#include <string_view>

#include "output/channel.h"

namespace rr {

inline void writeLine(Channel& out, std::string_view text) {
  out.writeText(text);
  out.endLine();
}

}  // namespace rr
