#include "windows/handle_keyboard.h"

#include <windows.h>

#include "windows/console_control.h"

namespace rr {
namespace {

constexpr DWORD kReadSize = 4096;

// Whether a read of `handle` is to wait on a writer that is still there:
// a pipe that is open and holds nothing yet. A file, or a pipe whose
// writer has gone, answers at once.
bool readWaitsOnWriter(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_PIPE) return false;
  DWORD available = 0;
  if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr)) return available == 0;
  return GetLastError() != ERROR_BROKEN_PIPE;  // a pipe that cannot be told may wait
}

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
  const bool waits = readWaitsOnWriter(handle_);
  enterCancellableRead();
  const bool read = pendingConsoleSignal() == 0 && ReadFile(handle_, bytes, kReadSize, &got, nullptr);
  leaveCancellableRead();
  if (!read || got == 0) {  // the end of input, or input that cannot be read
    void* interrupt = consoleInterruptEvent();
    if (waits && interrupt) WaitForSingleObject(interrupt, static_cast<DWORD>(interruptGrace_.count()));
    return pendingConsoleSignal() != 0;
  }
  if (pendingConsoleSignal() != 0) return true;
  keys_.append(std::string_view(bytes, got));
  return true;
}

}  // namespace rr
