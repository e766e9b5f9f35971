#include "windows/handle_keyboard.h"

#include <windows.h>

#include <chrono>

#include "windows/console_control.h"

namespace rr {
namespace {

constexpr DWORD kReadSize = 4096;
// A read whose writer is gone answers well within this; one that takes
// longer waited on the writer.
constexpr std::chrono::milliseconds kAtOnce{20};

enum class ReadWait { None, OnTheWriter, CannotTell };

// Whether a read of `handle` is to wait on a writer that is still there:
// a pipe that is open and holds nothing yet. A file, a pipe that holds
// bytes and one whose writer has gone answer at once. PeekNamedPipe cannot
// tell of every pipe (under Wine, not of a Unix shell's).
ReadWait readWaitOf(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_PIPE) return ReadWait::None;
  DWORD available = 0;
  if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr)) {
    return available == 0 ? ReadWait::OnTheWriter : ReadWait::None;
  }
  return GetLastError() == ERROR_BROKEN_PIPE ? ReadWait::None : ReadWait::CannotTell;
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
  const ReadWait wait = readWaitOf(handle_);
  const auto start = std::chrono::steady_clock::now();
  enterCancellableRead();
  const bool read = pendingConsoleSignal() == 0 && ReadFile(handle_, bytes, kReadSize, &got, nullptr);
  leaveCancellableRead();
  if (!read || got == 0) {  // the end of input, or input that cannot be read
    const bool waited = wait == ReadWait::OnTheWriter ||
                        (wait == ReadWait::CannotTell && std::chrono::steady_clock::now() - start > kAtOnce);
    void* interrupt = consoleInterruptEvent();
    if (waited && interrupt) WaitForSingleObject(interrupt, static_cast<DWORD>(interruptGrace_.count()));
    return pendingConsoleSignal() != 0;
  }
  if (pendingConsoleSignal() != 0) return true;
  keys_.append(std::string_view(bytes, got));
  return true;
}

}  // namespace rr
