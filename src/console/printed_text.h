// Report bytes as a printer with a driver reads them: a text document in
// UTF-8, each byte as the glyph the screen shows for it.
#pragma once

#include <cstdint>
#include <string>

#include "console/text_characters.h"

namespace rr {

// Turns the printer channel's bytes into the text of a document. A byte of
// the report's text becomes its code-page glyph (0x81 is "ü", 0x7F is "⌂",
// and the CR, LF and FF of a pilot's name are "♪", "◙" and "♀"); NUL is
// dropped, as a printer ignores it. Only the report's own line ends and
// form feeds, handed in as layout, break lines and pages: so the document
// holds CR, LF and FF for them alone.
//
// The line end right after a form feed belongs to the form feed: the sheet
// after it starts on its page's first line. A form feed with only line
// ends after it is held back until something else follows: the form feed
// and end of line that close the last stats sheet would start a page that
// nothing fills, so finish() drops them.
class PrintedText {
 public:
  // Appends the glyph of a byte of text to `out`. Most of a report is
  // printable ASCII, each byte its own glyph, with nothing held back: that
  // byte takes the short way, inline.
  void add(std::uint8_t byte, std::string& out) {
    if (isPrintableAscii(byte) && held_.empty()) {
      out.push_back(static_cast<char>(byte));
    } else {
      addOther(byte, out);
    }
  }
  // Appends a CR, LF or FF of the report's own layout, or holds it back.
  void addLayout(std::uint8_t byte, std::string& out);
  // At the end of the job: drops what is held back, a closing form feed
  // and the line ends after it.
  void finish() { held_.clear(); }

 private:
  void addOther(std::uint8_t byte, std::string& out);
  void release(std::string& out);

  std::string held_;  // a form feed and the line ends after it
};

}  // namespace rr
