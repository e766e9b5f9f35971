// The printer the user normally prints on, chosen when the run prints its
// first byte: the preferred printer when it is there, else the fallback.
#pragma once

#include "platform/printer_port.h"

namespace rr {

// A printer that may be missing from the machine.
class FindablePrinterPort : public PrinterPort {
 public:
  // True when the printer is there to take the run's printing. Called at
  // most once, just before the first byte.
  virtual bool find() = 0;
};

class PreferredPrinterPort : public PrinterPort {
 public:
  PreferredPrinterPort(FindablePrinterPort& preferred, PrinterPort& fallback)
      : preferred_(preferred), fallback_(fallback) {}

  void send(std::uint8_t byte) override { chosen().send(byte); }
  void sendLayout(std::uint8_t byte) override { chosen().sendLayout(byte); }
  // A printer named on the command line is the preferred one's to know.
  PrinterCheck checkNamedPrinter() override { return preferred_.checkNamedPrinter(); }
  PrinterStatus status() override;
  void confirm() override;
  void finish() override;
  // The chosen printer's report; after a fallback, with why the preferred
  // printer was not used and what would help there.
  PrinterReport report() const override;

 private:
  // The printer chosen at the first byte.
  PrinterPort& chosen();

  FindablePrinterPort& preferred_;
  PrinterPort& fallback_;
  PrinterPort* chosen_ = nullptr;  // none until the first byte
};

}  // namespace rr
