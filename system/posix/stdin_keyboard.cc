#include "posix/stdin_keyboard.h"

#include <unistd.h>

#include "posix/descriptor_wait.h"
#include "posix/interrupted_calls.h"
#include "posix/signals.h"

namespace rr {
namespace {

constexpr std::size_t kReadSize = 4096;

}  // namespace

bool StdinKeyboard::keyReady() { return keys_.ready() || pendingSignal() != 0; }

Key StdinKeyboard::readKey() {
  for (;;) {
    if (const int signal = pendingSignal(); signal != 0) return {KeyKind::Interrupt, 0, signal};
    if (const std::optional<Key> key = keys_.next()) return *key;
    if (!fill()) keys_.end();
  }
}

// A read that would wait waits in pselect() first: an ending signal that
// comes at any moment, the one just before the wait included, ends it. A
// read that answers now (bytes, the end) goes straight on, and a file is
// never looked at first.
bool StdinKeyboard::fill() {
  char bytes[kReadSize];
  for (;;) {
    if (mayWait_ && !readableNow(fd_) && waitForDescriptor(fd_, Direction::Read) == WaitEnd::EndingSignal)
      return true;
    const ssize_t got = madeAgainIfInterrupted([&] { return ::read(fd_, bytes, sizeof bytes); });
    if (got <= 0) return false;  // the end of input, or input that cannot be read
    keys_.append(std::string_view(bytes, static_cast<std::size_t>(got)));
    return true;
  }
}

}  // namespace rr
