// The user's default printer through the system print service: one job per
// run, created by the first byte and streamed a line at a time.
#pragma once

#include <memory>
#include <string>

#include "console/preferred_printer_port.h"

namespace rr {

class CupsPrinterPort : public FindablePrinterPort {
 public:
  explicit CupsPrinterPort(int timeoutMilliseconds = 5000);
  ~CupsPrinterPort() override;

  // True when the service answers and has a default destination.
  bool find() override;
  void send(std::uint8_t byte) override;
  PrinterStatus status() override { return status_; }
  // Hands what was sent to the job and closes its document.
  void finish() override;

 private:
  struct Service;  // the connections and the destination

  void startJob();
  bool writePending();
  void checkQueue();

  int timeoutMilliseconds_;
  std::unique_ptr<Service> service_;
  std::string pending_;  // bytes sent since the last line end
  PrinterStatus status_;
  bool jobTried_ = false;
  bool documentOpen_ = false;
};

}  // namespace rr
