// Report bytes as a printer with a driver reads them: a text document in
// UTF-8, each byte as the glyph the screen shows for it.
#pragma once

#include <cstdint>
#include <string>

#include "console/text_characters.h"

namespace rr {

// Turns the printer channel's bytes into the text of a document. CR, LF
// and FF stay as they are, NUL is dropped (a printer ignores it), every
// other byte becomes its code-page glyph (0x81 is "ü", 0x7F is "⌂").
//
// A form feed with only line ends after it is held back until something
// else follows: the form feed and end of line that close the last stats
// sheet would start a page that nothing fills, so finish() drops them.
class PrintedText {
 public:
  // Appends the text of `byte` to `out`, or holds it back. Most of a report
  // is printable ASCII, each byte its own glyph, with nothing held back:
  // that byte takes the short way, inline.
  void add(std::uint8_t byte, std::string& out) {
    if (isPrintableAscii(byte) && held_.empty()) {
      out.push_back(static_cast<char>(byte));
    } else {
      addOther(byte, out);
    }
  }
  // At the end of the job: drops what is held back, a closing form feed
  // and the line ends after it.
  void finish() { held_.clear(); }

 private:
  void addOther(std::uint8_t byte, std::string& out);

  std::string held_;  // a form feed and the line ends after it
};

}  // namespace rr
