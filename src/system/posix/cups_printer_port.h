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
  // The queue, the job, and what the service said of the last failure.
  PrinterReport report() const override { return report_; }
  // Hands what was sent to the job and closes its document.
  void finish() override;

 private:
  struct Service;  // the connections and the destination

  void startJob();
  bool writePending();
  void checkQueue();
  // Words for the line on standard error: where the service was looked for.
  std::string serviceMissing() const;
  std::string notAnswering() const;
  std::string seconds() const;

  int timeoutMilliseconds_;
  std::unique_ptr<Service> service_;
  std::string pending_;  // bytes sent since the last line end
  PrinterStatus status_;
  PrinterReport report_;
  bool jobTried_ = false;
  bool documentOpen_ = false;
};

}  // namespace rr
