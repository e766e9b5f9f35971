#include "posix/lp_printer_port.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "posix/descriptor_wait.h"
#include "posix/interrupted_calls.h"
#include "posix/signals.h"
#include "posix/write_call.h"

namespace rr {

LpPrinterPort::~LpPrinterPort() { finish(); }

// Each byte goes out on its own and the port's lines are read after it: a
// printer out of paper or at fault takes no byte after the one that told.
void LpPrinterPort::send(std::string_view bytes) {
  for (const char byte : bytes) {
    if (!open() || !writeWithinTimeout(static_cast<std::uint8_t>(byte))) {
      if (status_.interruptedBy == 0) status_.timedOut = true;
      return;
    }
    readLineStatus();
    if (status_.endsPrinting()) return;
  }
}

bool LpPrinterPort::open() {
  if (!opened_) {
    opened_ = true;
    fd_ = ::open(device_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) systemMessage_ = std::strerror(errno);
  }
  return fd_ >= 0;
}

// The port is open without blocking, so the write never waits; the wait
// for a port that takes no byte is a pselect() that an ending signal ends,
// and the timeout covers the whole byte, however often other signals wake it.
// The deadline is set when the port first does not take the byte: a byte
// taken at once, as nearly every one is, costs no look at the clock.
bool LpPrinterPort::writeWithinTimeout(std::uint8_t byte) {
  std::optional<std::chrono::steady_clock::time_point> deadline;
  for (;;) {
    const ssize_t written = madeAgainIfInterrupted([&] { return writeCall(fd_, &byte, 1); });
    if (written == 1) return true;
    if (written < 0 && errno != EAGAIN) {
      systemMessage_ = std::strerror(errno);
      return false;
    }
    if (!deadline)
      deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds_);
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    switch (waitForDescriptor(fd_, Direction::Write, left)) {
      case WaitEnd::Ready: continue;
      case WaitEnd::EndingSignal: status_.interruptedBy = pendingSignal(); return false;
      case WaitEnd::TimedOut: stalled_ = true; return false;
      case WaitEnd::Failed: systemMessage_ = std::strerror(errno); return false;
    }
  }
}

void LpPrinterPort::readLineStatus() {
  const std::optional<PrinterStatus> lineStatus = readParallelPortLines(fd_);
  if (!lineStatus) return;  // a port that cannot tell is taken as ready
  status_.outOfPaper = lineStatus->outOfPaper;
  status_.fault = lineStatus->fault;
}

PrinterReport LpPrinterPort::report() const {
  PrinterReport report{device_, systemMessage_, {}, 0};
  if (stalled_)
    report.cause = "it took no byte within " + std::to_string((timeoutMilliseconds_ + 999) / 1000) + " s";
  return report;
}

void LpPrinterPort::finish() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace rr
