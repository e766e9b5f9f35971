/*
 * Turns the bytes of a file descriptor into keys. readKey decodes from buffer_ at at_ and calls
 * fill only when the decoder can use nothing; a pending signal goes ahead of buffered keys, and
 * once the input has ended and is used up, Enter is returned.
 */
#include "posix/stdin_keyboard.h"

#include <unistd.h>

#include <cerrno>

#include "posix/signal_flag.h"

namespace rr {
namespace {

constexpr std::size_t kReadSize = 4096;

}  // namespace

bool StdinKeyboard::keyReady() { return ended_ || at_ < buffer_.size() || pendingSignal() != 0; }

Key StdinKeyboard::readKey() {
  for (;;) {
    if (const int signal = pendingSignal(); signal != 0) return {KeyKind::Interrupt, 0, signal};
    const std::string_view rest = std::string_view(buffer_).substr(at_);
    if (rest.empty() && ended_) return {KeyKind::Enter};
    const PipedKeyDecoder::Step step = decoder_.next(rest, ended_);
    at_ += step.used;
    if (step.key) return *step.key;
    if (step.used == 0 && !fill()) ended_ = true;
  }
}

bool StdinKeyboard::fill() {
  buffer_.erase(0, at_);
  at_ = 0;
  char bytes[kReadSize];
  for (;;) {
    const ssize_t got = ::read(fd_, bytes, sizeof bytes);
    if (got > 0) {
      buffer_.append(bytes, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) {
      // True without new bytes sends readKey round its loop to report the signal; false would mark
      // the input as ended.
      if (pendingSignal() != 0) return true;
      continue;
    }
    return false;  // the end of input, or input that cannot be read
  }
}

}  // namespace rr
