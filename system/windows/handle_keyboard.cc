#include "windows/handle_keyboard.h"

#include <windows.h>

#include "windows/console_control.h"

namespace rr {
namespace {

using std::chrono::steady_clock;

constexpr DWORD kReadSize = 4096;
// A read that ends sooner found the end already there: it did not wait on
// a writer. (Reading the end of a pipe takes some microseconds.)
constexpr auto kWaitedRead = std::chrono::milliseconds{2};

// Whether a read of `handle` is to wait on a writer that is still there.
enum class WriterLook {
  None,     // a file, or a pipe whose writer has gone or that holds bytes
  Waiting,  // a pipe that is open and holds nothing yet
  Unknown,  // a pipe that cannot be looked into (a Unix pipe under Wine)
};

WriterLook lookForWriter(HANDLE handle) {
  if (GetFileType(handle) != FILE_TYPE_PIPE) return WriterLook::None;
  DWORD available = 0;
  if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr))
    return available == 0 ? WriterLook::Waiting : WriterLook::None;
  return GetLastError() == ERROR_BROKEN_PIPE ? WriterLook::None : WriterLook::Unknown;
}

// Whether the end of input came while the read waited on a writer: only
// then may it be Ctrl-C's. A pipe that cannot be looked into is judged by
// how long the read took.
bool endCameDuringAWait(WriterLook before, steady_clock::time_point readStart) {
  if (before != WriterLook::Unknown) return before == WriterLook::Waiting;
  return steady_clock::now() - readStart >= kWaitedRead;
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
  const WriterLook writer = lookForWriter(handle_);
  const steady_clock::time_point readStart = steady_clock::now();
  enterCancellableRead();
  const bool read = pendingConsoleSignal() == 0 && ReadFile(handle_, bytes, kReadSize, &got, nullptr);
  leaveCancellableRead();
  if (!read || got == 0) {  // the end of input, or input that cannot be read
    void* interrupt = consoleInterruptEvent();
    if (interrupt && endCameDuringAWait(writer, readStart))
      WaitForSingleObject(interrupt, static_cast<DWORD>(interruptGrace_.count()));
    return pendingConsoleSignal() != 0;
  }
  if (pendingConsoleSignal() != 0) return true;
  keys_.append(std::string_view(bytes, got));
  return true;
}

}  // namespace rr
