/*
 * Settles on one of two printers at the first byte and keeps the printing there; before that,
 * status, confirm and finish reach neither printer and the report is empty.
 */
#include "console/preferred_printer_port.h"

namespace rr {

PrinterPort& PreferredPrinterPort::chosen() {
  // Keeping the choice holds find() to one call and the job to one printer.
  if (chosen_ == nullptr) chosen_ = preferred_.find() ? &preferred_ : &fallback_;
  return *chosen_;
}

PrinterStatus PreferredPrinterPort::status() {
  return chosen_ != nullptr ? chosen_->status() : PrinterStatus{};
}

void PreferredPrinterPort::confirm() {
  if (chosen_ != nullptr) chosen_->confirm();
}

void PreferredPrinterPort::finish() {
  if (chosen_ != nullptr) chosen_->finish();
}

PrinterReport PreferredPrinterPort::report() const {
  if (chosen_ == nullptr) return {};
  PrinterReport report = chosen_->report();
  if (chosen_ == &fallback_) {
    const PrinterReport preferred = preferred_.report();
    report.passedOver = preferred.cause;
    report.passedOverHint = preferred.hint;
  }
  return report;
}

}  // namespace rr
