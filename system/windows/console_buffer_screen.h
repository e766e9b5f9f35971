// The screen drawn into the console's buffer through the classic console
// API, for consoles that do not interpret virtual-terminal sequences (the
// consoles before Windows 10, and Wine's): each refresh writes the whole
// 80x25 model into the window's top-left cells in one WriteConsoleOutputW
// call, each byte as its code page 437 glyph, then puts the cursor where the
// model's is. No byte of the model is ever written as text for the console
// to act on. A window smaller than 80x25 shows what fits.
#pragma once

#include <cstdint>

#include "console/display_sink.h"

namespace rr {

class ConsoleBufferScreen : public DisplaySink {
 public:
  explicit ConsoleBufferScreen(void* handle) : handle_(handle) {}

  void bell() override { ++bells_; }
  void present(const ScreenModel& model) override;
  // Refreshes for the last time, then puts the cursor at the start of the
  // line just below the last text, where the closing line and the shell's
  // prompt come.
  void finish(const ScreenModel& model) override;

 private:
  // Draws the model; false when the console gave no window to draw in.
  bool draw(const ScreenModel& model, int cursorRow, int cursorColumn);

  void* handle_;
  int bells_ = 0;
};

// The UTF-16 unit of a byte's code page 437 glyph (all of them lie in the
// Basic Multilingual Plane); NUL and 255 as a blank.
char16_t cp437Unit(std::uint8_t byte);

}  // namespace rr
