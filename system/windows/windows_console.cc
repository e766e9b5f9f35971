/*
 * Chooses once, at construction, where keys are read and where the screen is drawn, and afterwards
 * hands out the matching objects. Input and output are judged separately, so piped keys can go
 * with a console screen.
 */
#include "windows/windows_console.h"

#include <windows.h>

namespace rr {

// A console answers GetConsoleMode; the NUL device, files and pipes do not
// (where _isatty and GetFileType call NUL a character device).
bool isConsole(void* handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

// The choice of screen_ calls consoleScreen_.start(), so consoleScreen_ must stay declared before
// it. A redirected output never reaches start().
WindowsConsole::WindowsConsole(TextStream& standardOutput, void* inputHandle, void* outputHandle)
    : keysFromConsole_(isConsole(inputHandle)),
      consoleScreen_(outputHandle),
      bufferScreen_(outputHandle),
      screen_(!isConsole(outputHandle) ? Screen::Transcript
              : consoleScreen_.start() ? Screen::Sequences
                                       : Screen::Buffer),
      transcript_(standardOutput),
      handleKeyboard_(inputHandle),
      consoleKeyboard_(inputHandle, *this) {}

DisplaySink& WindowsConsole::display() {
  switch (screen_) {
    case Screen::Sequences: return consoleScreen_;
    case Screen::Buffer: return bufferScreen_;
    case Screen::Transcript: break;
  }
  return transcript_;
}

Keyboard& WindowsConsole::keyboard() {
  if (keysFromConsole_) return consoleKeyboard_;
  return handleKeyboard_;
}

void WindowsConsole::restore() {
  consoleKeyboard_.restore();
  consoleScreen_.restore();
}

// Does nothing until attach() has given a model. The sequence screen is told of the resize before
// the model draws on it again.
void WindowsConsole::repaint() {
  if (screen_ == Screen::Transcript || !model_) return;
  if (screen_ == Screen::Sequences) consoleScreen_.resized();
  model_->present();
}

}  // namespace rr
