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

bool HandleKeyboard::keyReady() { return keys_.ready() || pendingConsoleSignal() != 0; }

Key HandleKeyboard::readKey() {
  for (;;) {
    if (const int signal = pendingConsoleSignal(); signal != 0) return {KeyKind::Interrupt, 0, signal};
    if (const std::optional<Key> key = keys_.next()) return *key;
    if (!fill()) keys_.end();
  }
}

bool HandleKeyboard::fill() {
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
  keys_.append(std::string_view(bytes, got));
  return true;
}

}  // namespace rr
