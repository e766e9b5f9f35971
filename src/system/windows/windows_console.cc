/*
 * Picks the keyboard and the display separately, by whether each handle is a console; output that
 * is redirected, or a console that start cannot set up, goes to the transcript.
 */
#include "windows/windows_console.h"

#include <windows.h>

namespace rr {
namespace {

bool isConsole(void* handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

// screenOnConsole_ calls start on consoleScreen_, which must therefore be declared before it.
WindowsConsole::WindowsConsole(TextStream& standardOutput, void* inputHandle, void* outputHandle)
    : keysFromConsole_(isConsole(inputHandle)),
      consoleScreen_(outputHandle),
      screenOnConsole_(isConsole(outputHandle) && consoleScreen_.start()),
      transcript_(standardOutput),
      handleKeyboard_(inputHandle),
      consoleKeyboard_(inputHandle, *this) {}

DisplaySink& WindowsConsole::display() {
  if (screenOnConsole_) return consoleScreen_;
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

void WindowsConsole::repaint() {
  if (!screenOnConsole_ || !model_) return;
  // The new size has to be known before the model is drawn again.
  consoleScreen_.resized();
  model_->present();
}

}  // namespace rr
