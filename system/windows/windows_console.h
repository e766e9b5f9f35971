// The console halves on Windows, each decided on its own: keys from the
// console when standard input is one (GetConsoleMode answers; _isatty and
// GetFileType also say yes for NUL), else piped keys; the screen drawn on
// the console when standard output is one (with virtual-terminal sequences
// where the console interprets them, else into its buffer), else the plain
// transcript.
#pragma once

#include "console/display_sink.h"
#include "console/screen_model.h"
#include "console/transcript.h"
#include "platform/keyboard.h"
#include "platform/text_stream.h"
#include "windows/console_buffer_screen.h"
#include "windows/console_keyboard.h"
#include "windows/console_screen.h"
#include "windows/handle_keyboard.h"

namespace rr {

// Whether the handle is a console.
bool isConsole(void* handle);

class WindowsConsole : private RepaintHook {
 public:
  WindowsConsole(TextStream& standardOutput, void* inputHandle, void* outputHandle);

  DisplaySink& display();
  Keyboard& keyboard();
  // The model that a repaint in the key wait draws.
  void attach(ScreenModel& model) { model_ = &model; }
  // The console's modes and code page as they were; safe to call twice.
  void restore();

 private:
  void repaint() override;

  enum class Screen { Transcript, Sequences, Buffer };

  bool keysFromConsole_;
  ConsoleScreen consoleScreen_;
  ConsoleBufferScreen bufferScreen_;
  Screen screen_;
  Transcript transcript_;
  HandleKeyboard handleKeyboard_;
  ConsoleKeyboard consoleKeyboard_;
  ScreenModel* model_ = nullptr;
};

}  // namespace rr
