#include "posix/lp_printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rr {

LpPrinterPort::~LpPrinterPort() { finish(); }

void LpPrinterPort::send(std::uint8_t byte) {
  if (!open() || !writeWithinTimeout(byte)) {
    status_.timedOut = true;
    return;
  }
  readLineStatus();
}

bool LpPrinterPort::open() {
  if (!opened_) {
    opened_ = true;
    fd_ = ::open(device_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) systemMessage_ = std::strerror(errno);
  }
  return fd_ >= 0;
}

bool LpPrinterPort::writeWithinTimeout(std::uint8_t byte) {
  for (;;) {
    const ssize_t written = ::write(fd_, &byte, 1);
    if (written == 1) return true;
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) {
      systemMessage_ = std::strerror(errno);
      return false;
    }
    pollfd writable{fd_, POLLOUT, 0};
    const int ready = ::poll(&writable, 1, timeoutMilliseconds_);
    if (ready <= 0) {
      stalled_ = ready == 0;
      if (ready < 0) systemMessage_ = std::strerror(errno);
      return false;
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
