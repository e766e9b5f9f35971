// The printer that -P names, else the user's default printer, through the
// Windows print spooler: one job
// "roster-report" per run, created by the first byte, handed a line at a
// time, finished on every end path. A printer whose driver prints text
// (or every printer, when raw printing is asked for) gets a RAW job of the
// bytes as they are; every other printer a document drawn through its
// driver (DrawnDocument). The spooler's status is asked when the job
// starts, at line ends no more often than every kStatusIntervalMs, and
// before the job is finished; between two asks the last answer stands.
// When the run confirms its printing, the document is ended and, for a
// RAW job, the job is looked at once more: a driver that refuses raw data
// holds, fails or blocks the job then.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/job_lines.h"
#include "platform/printer_port.h"
#include "platform/program_options.h"
#include "windows/drawn_document.h"
#include "windows/page_printer.h"
#include "windows/raw_printing.h"
#include "windows/spooler.h"

namespace rr {

class SpoolerPrinterPort : public PrinterPort {
 public:
  static constexpr long kStatusIntervalMs = 200;

  // `nowMs` is a monotonic clock in milliseconds; the steady clock when empty.
  // `named` is the printer that -P names; the default printer when empty.
  SpoolerPrinterPort(Spooler& spooler, PagePrinter& pages, RawPrinting raw, std::function<long()> nowMs = {},
                     std::optional<NamedPrinter> named = {});
  ~SpoolerPrinterPort() override;

  // The printer that -P names, asked of the spooler before the first question.
  PrinterCheck checkNamedPrinter() override;
  void send(std::string_view bytes) override;
  void sendLayout(std::string_view bytes) override;
  PrinterStatus status() override { return status_; }
  // Hands over what is pending and asks the spooler once more, so that a
  // printer that failed during the run still stops it.
  void confirm() override;
  void finish() override;
  PrinterReport report() const override;

 private:
  void take(std::uint8_t byte, bool layout);
  void takeAll(std::string_view bytes, bool layout);
  void startJob();
  bool startDrawing();
  void writePending();
  void askStatus();
  void takeStatus(const PrinterStatus& asked);
  void endRawDocument();

  Spooler& spooler_;
  DrawnDocument drawing_;
  RawPrinting raw_;
  std::function<long()> nowMs_;
  std::optional<NamedPrinter> named_;
  JobLines lines_;  // sent since the last line end: the bytes, or the drawn document's text
  PrinterStatus status_;
  long lastAskMs_ = 0;
  std::string cause_;  // why the job could not start, when it could not
  int job_ = 0;        // kept for the report after the job is finished
  bool jobTried_ = false;
  bool jobOpen_ = false;
  bool drawn_ = false;          // the job is the drawn document, not a RAW one
  bool documentEnded_ = false;  // the document was ended when the run confirmed it
};

}  // namespace rr
