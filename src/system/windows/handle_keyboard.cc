#include "windows/handle_keyboard.h"

#include <windows.h>

#include "windows/console_control.h"

namespace rr {
namespace {

constexpr DWORD kReadSize = 4096;
// Ctrl-C ends the program that writes the answers too, and its end of input
// may come before the control event does: the end waits this long for it.
constexpr DWORD kEndOfInputGraceMs = 100;

}  // namespace

bool HandleKeyboard::keyReady() { return ended_ || at_ < buffer_.size() || pendingConsoleSignal() != 0; }

Key HandleKeyboard::readKey() {
  for (;;) {
    if (const int signal = pendingConsoleSignal(); signal != 0) return {KeyKind::Interrupt, 0, signal};
    const std::string_view rest = std::string_view(buffer_).substr(at_);
    if (rest.empty() && ended_) return {KeyKind::Enter};
    const PipedKeyDecoder::Step step = decoder_.next(rest, ended_);
    at_ += step.used;
    if (step.key) return *step.key;
    if (step.used == 0 && !fill()) ended_ = true;
  }
}

bool HandleKeyboard::fill() {
  buffer_.erase(0, at_);
  at_ = 0;
  char bytes[kReadSize];
  DWORD got = 0;
  enterCancellableRead();
  const bool read = pendingConsoleSignal() == 0 && ReadFile(handle_, bytes, kReadSize, &got, nullptr);
  leaveCancellableRead();
  if (!read || got == 0) {  // the end of input, or input that cannot be read
    if (void* interrupt = consoleInterruptEvent()) WaitForSingleObject(interrupt, kEndOfInputGraceMs);
    return pendingConsoleSignal() != 0;
  }
  if (pendingConsoleSignal() != 0) return true;
  buffer_.append(bytes, got);
  return true;
}

}  // namespace rr
