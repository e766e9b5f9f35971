// Where the screen model's changes are shown: a transcript or a terminal.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/ascii_text.h"

namespace rr {

class ScreenModel;

class DisplaySink {
 public:
  virtual ~DisplaySink() = default;
  // The program's own text was shown from the cursor on, over one line or
  // more: printable ASCII, each byte its own glyph in every character set.
  // Each of `lines` stood on a line of its own, and after each but the last
  // the cursor went to the start of the next line (a line break: an end of
  // line or a wrap); a line may be empty. The model tells it before the
  // next other event: all the items and line ends between two events come
  // as one call.
  virtual void text(std::span<const AsciiText> /*lines*/) {}
  // Bytes from the roster or the keyboard were shown from the cursor on,
  // all on one line, each as its code-page glyph: none of them acted. Told
  // as text() is, and never run together with it.
  virtual void glyphs(std::string_view /*bytes*/) {}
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
