#include "posix/terminal_keyboard.h"

#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

#include "posix/descriptor_wait.h"
#include "posix/interrupted_calls.h"
#include "posix/signals.h"

namespace rr {
namespace {

constexpr int kReadSize = 256;

// The signals that the key wait acts on: blocked while it looks at their
// marks, let through only inside pselect(), so that none slips in between.
sigset_t waitSignals() {
  sigset_t set = endingSignalSet();
  for (const int signal : {SIGWINCH, SIGTSTP, SIGCONT}) sigaddset(&set, signal);
  return set;
}

long nowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

}  // namespace

void TerminalKeyboard::enterRaw() {
  if (started_) return;
  started_ = true;
  catchTerminalSignals();
  seenResizes_ = resizeCount();
  seenSuspends_ = suspendCount();
  seenContinues_ = continueCount();
  if (tcgetattr(fd_, &saved_) != 0) return;  // not a terminal after all: bytes as they come
  keepModesForRescue(fd_, saved_);
  raw_ = true;
  applyRaw();
}

void TerminalKeyboard::applyRaw() {
  termios raw = saved_;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
  raw.c_lflag |= ISIG;
  raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  // TCSANOW keeps what was typed ahead: pasted text is keys like any other.
  tcsetattr(fd_, TCSANOW, &raw);
}

void TerminalKeyboard::restore() {
  if (!raw_) return;
  tcsetattr(fd_, TCSANOW, &saved_);
  raw_ = false;
}

bool TerminalKeyboard::keyReady() {
  enterRaw();
  if (!decoder_.hasKey() && !ended_ && pendingSignal() == 0) readAvailable();
  return decoder_.hasKey() || ended_ || pendingSignal() != 0;
}

void TerminalKeyboard::readAvailable() {
  for (;;) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd_, &readable);
    timeval now{};
    if (select(fd_ + 1, &readable, nullptr, nullptr, &now) <= 0) return;
    char bytes[kReadSize];
    const ssize_t got = madeAgainIfInterrupted([&] { return ::read(fd_, bytes, sizeof bytes); });
    if (got <= 0) {
      ended_ = true;
      return;
    }
    feed(bytes, got);
    if (got < kReadSize) return;
  }
}

void TerminalKeyboard::feed(const char* bytes, long count) {
  for (long i = 0; i < count; ++i) decoder_.feed(static_cast<std::uint8_t>(bytes[i]));
}

Key TerminalKeyboard::readKey() {
  enterRaw();
  const BlockedSignals blocked(waitSignals());
  for (;;) {
    if (decoder_.hasKey()) return decoder_.takeKey();
    if (const int signal = pendingSignal(); signal != 0) return {KeyKind::Interrupt, 0, signal};
    // A terminal that has gone (hung up, or unreadable to us) ends the run
    // as a hangup does: answering Enter to every question from now on
    // would report every pilot unasked.
    if (ended_) return {KeyKind::Interrupt, 0, SIGHUP};
    if (suspendCount() != seenSuspends_) {
      seenSuspends_ = suspendCount();
      suspend();
      continue;
    }
    if (continueCount() != seenContinues_) {
      // Continued, by our own stop or by someone else's: the shell may have
      // changed the modes and written on the screen.
      seenContinues_ = continueCount();
      if (raw_) applyRaw();
      hooks_.redraw();
      continue;
    }
    if (resizeCount() != seenResizes_) {
      seenResizes_ = resizeCount();
      hooks_.redraw();
      continue;
    }

    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd_, &readable);
    const bool waiting = decoder_.waiting();
    const int waitMs = decoder_.waitLeftMs();
    timespec wait{waitMs / 1000, static_cast<long>(waitMs % 1000) * 1000000L};
    const long start = nowMs();
    const int ready =
        pselect(fd_ + 1, &readable, nullptr, nullptr, waiting ? &wait : nullptr, &blocked.before());
    if (waiting && ready <= 0) decoder_.timeout(static_cast<int>(nowMs() - start));
    if (ready < 0 && errno != EINTR) ended_ = true;
    if (ready <= 0) continue;

    char bytes[kReadSize];
    const ssize_t got = ::read(fd_, bytes, sizeof bytes);
    if (got > 0) {
      feed(bytes, got);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      ended_ = true;
    }
  }
}

// Ctrl-Z: the terminal as the shell wants it, then the stop itself; on
// continue raw mode comes back, and the SIGCONT that continued us (pending
// until the next wait) has the screen repainted.
void TerminalKeyboard::suspend() {
  hooks_.suspending();
  const bool wasRaw = raw_;
  restore();
  stopAsSuspended();
  if (wasRaw) {
    raw_ = true;
    applyRaw();
  }
}

}  // namespace rr
