// Where the screen model's changes are shown: a transcript or a terminal.
#pragma once

#include <cstdint>
#include <string_view>

namespace rr {

class ScreenModel;

class DisplaySink {
 public:
  virtual ~DisplaySink() = default;
  // A byte was shown as a character at the cursor.
  virtual void glyph(std::uint8_t) {}
  // Printable ASCII (32 to 126), each byte its own glyph, was shown from the
  // cursor on, all on one line. The model tells it before the next event;
  // items that follow one another on a line come as one run.
  virtual void glyphs(std::string_view bytes) {
    for (const char byte : bytes) glyph(static_cast<std::uint8_t>(byte));
  }
  // The cursor went to the start of the next line (an end of line or a wrap).
  virtual void lineBreak() {}
  // The screen was cleared.
  virtual void cleared() {}
  // The character `byte` before the cursor was blanked and the cursor moved
  // onto it.
  virtual void erased(std::uint8_t /*byte*/) {}
  virtual void bell() {}
  // The program is about to wait for a key: show everything now.
  virtual void present(const ScreenModel&) {}
  // The run has ended: show everything for the last time.
  virtual void finish(const ScreenModel&) {}
};

}  // namespace rr
