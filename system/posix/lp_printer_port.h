// The first parallel printer port of the machine (/dev/lp0 on Linux).
#pragma once

#include <string>

#include "platform/printer_port.h"
#include "posix/parallel_port.h"

namespace rr {

class LpPrinterPort : public PrinterPort {
 public:
  explicit LpPrinterPort(std::string device = kFirstParallelPort, int timeoutMilliseconds = 10000)
      : device_(std::move(device)), timeoutMilliseconds_(timeoutMilliseconds) {}
  ~LpPrinterPort() override;

  void send(std::string_view bytes) override;
  PrinterStatus status() override { return status_; }
  void finish() override;
  PrinterReport report() const override;

 private:
  bool open();
  bool writeWithinTimeout(std::uint8_t byte);
  void readLineStatus();

  std::string device_;
  int timeoutMilliseconds_;
  int fd_ = -1;
  bool opened_ = false;
  PrinterStatus status_;
  std::string systemMessage_;  // why the port could not be opened or written
  bool stalled_ = false;       // a byte was not taken within the timeout
};

}  // namespace rr
