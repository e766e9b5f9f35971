#include "posix/posix_console.h"

#include <unistd.h>

#include <cstdlib>

#include "console/terminal_kind.h"
#include "posix/terminal_signals.h"

namespace rr {
namespace {

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

PosixConsole::PosixConsole(TextStream& standardOutput, int inputFd, int outputFd)
    : keysFromTerminal_(isatty(inputFd) == 1),
      screenOnTerminal_(isatty(outputFd) == 1 && terminalCanDraw(environment("TERM"))),
      transcript_(standardOutput),
      terminalScreen_(standardOutput, outputFd,
                      isUtf8Locale(environment("LC_ALL"), environment("LC_CTYPE"), environment("LANG"))),
      stdinKeyboard_(inputFd),
      terminalKeyboard_(inputFd, *this) {}

DisplaySink& PosixConsole::display() {
  if (screenOnTerminal_) return terminalScreen_;
  return transcript_;
}

Keyboard& PosixConsole::keyboard() {
  if (keysFromTerminal_) return terminalKeyboard_;
  return stdinKeyboard_;
}

void PosixConsole::restore() {
  terminalKeyboard_.restore();
  terminalScreen_.restore();
  restoreTerminalSignalHandlers();
}

void PosixConsole::suspending() {
  if (screenOnTerminal_ && model_) terminalScreen_.leave(*model_);
}

void PosixConsole::redraw() {
  if (screenOnTerminal_ && model_) model_->present();
}

}  // namespace rr
