/*
 * Sends bytes one at a time to a Linux parallel port and reads the port's status lines after each.
 * A failed open or write sets timedOut instead. The device is opened by the first send and that is
 * tried just once, so after a failed open, or after finish, later sends time out too.
 */
#include "posix/lp_printer_port.h"

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace rr {

PrinterStatus printerStatusFromLines(int lines) {
  PrinterStatus status;
  status.outOfPaper = (lines & LP_POUTPA) != 0;
  // The error line is active low; a printer that is not selected is off line.
  status.fault = (lines & LP_PERRORP) == 0 || (lines & LP_PSELECD) == 0;
  return status;
}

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
  }
  return fd_ >= 0;
}

bool LpPrinterPort::writeWithinTimeout(std::uint8_t byte) {
  for (;;) {
    const ssize_t written = ::write(fd_, &byte, 1);
    if (written == 1) return true;
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && errno != EAGAIN) return false;
    // The port is not ready, so wait for it and try again; each wait gets the full timeout anew.
    pollfd ready{fd_, POLLOUT, 0};
    if (::poll(&ready, 1, timeoutMilliseconds_) <= 0) return false;
  }
}

void LpPrinterPort::readLineStatus() {
  int lines = 0;
  if (::ioctl(fd_, LPGETSTATUS, &lines) != 0) return;  // a port that cannot tell is taken as ready
  const PrinterStatus lineStatus = printerStatusFromLines(lines);
  // Copied field by field, so that a timeout noted for an earlier byte stays set.
  status_.outOfPaper = lineStatus.outOfPaper;
  status_.fault = lineStatus.fault;
}

void LpPrinterPort::finish() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace rr
