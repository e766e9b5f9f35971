#include "windows/spooler_printer_port.h"

#include <chrono>

#include "windows/spooler_status.h"

namespace rr {
namespace {

constexpr std::string_view kJobName = "roster-report";

long steadyNowMs() {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count());
}

}  // namespace

SpoolerPrinterPort::SpoolerPrinterPort(Spooler& spooler, PagePrinter& pages, RawPrinting raw,
                                       std::function<long()> nowMs, std::optional<NamedPrinter> named)
    : spooler_(spooler),
      drawing_(pages),
      raw_(raw),
      nowMs_(nowMs ? std::move(nowMs) : steadyNowMs),
      named_(std::move(named)) {}

SpoolerPrinterPort::~SpoolerPrinterPort() { finish(); }

PrinterCheck SpoolerPrinterPort::checkNamedPrinter() {
  if (!named_ || !spooler_.lacksPrinter(named_->name)) return {};
  return {true, "the Windows print spooler has no printer of this name",
          "the Printers folder lists them: control printers", 0};
}

void SpoolerPrinterPort::send(std::string_view bytes) { takeAll(bytes, false); }

void SpoolerPrinterPort::sendLayout(std::string_view bytes) { takeAll(bytes, true); }

// Byte by byte, up to one after which the status ends the printing.
void SpoolerPrinterPort::takeAll(std::string_view bytes, bool layout) {
  for (const char byte : bytes) {
    take(static_cast<std::uint8_t>(byte), layout);
    if (status_.endsPrinting()) return;
  }
}

// The line goes to the job at the report's own line end.
void SpoolerPrinterPort::take(std::uint8_t byte, bool layout) {
  if (!jobTried_) startJob();
  if (!jobOpen_) return;
  switch (lines_.add(byte, layout)) {
    case JobLines::Due::LineEnd:
      writePending();
      if (jobOpen_ && nowMs_() - lastAskMs_ >= kStatusIntervalMs) askStatus();
      break;
    case JobLines::Due::Long: writePending(); break;
    case JobLines::Due::None: break;
  }
}

void SpoolerPrinterPort::startJob() {
  jobTried_ = true;
  if (!spooler_.openPrinter(named_ ? named_->name : std::string())) {
    cause_ =
        named_ ? "the Windows print spooler has no printer of this name, or it cannot be opened (named by " +
                     named_->option + ")"
               : "the Windows print spooler has no default printer, or it cannot be opened";
    status_.timedOut = true;
    return;
  }
  drawn_ = !printsRaw(raw_, spooler_.driverName());
  lines_.setRaw(!drawn_);
  if (drawn_ ? !startDrawing() : !spooler_.startJob(kJobName)) {
    // A refused job is a fault unless the printer tells a closer reason.
    askStatus();
    if (!status_.outOfPaper && !status_.timedOut) status_.fault = true;
    cause_ = drawn_ ? "the printer's driver refused the document" : "the print spooler refused the job";
    if (drawn_) drawing_.finish();
    spooler_.endJob();
    return;
  }
  jobOpen_ = true;
  job_ = spooler_.jobNumber();
  askStatus();
}

bool SpoolerPrinterPort::startDrawing() {
  const int job = drawing_.start(spooler_.printerName(), kJobName);
  if (job == 0) return false;
  spooler_.followJob(job);
  return true;
}

void SpoolerPrinterPort::writePending() {
  const std::string& pending = lines_.pending();
  if (pending.empty()) return;
  const bool written = drawn_ ? drawing_.add(pending) : spooler_.write(pending);
  lines_.clear();
  if (!written) status_.timedOut = true;
}

void SpoolerPrinterPort::askStatus() {
  lastAskMs_ = nowMs_();
  takeStatus(printerStatusFromSpooler(spooler_.report()));
}

// A failed write stays a failure whatever the spooler says afterwards.
void SpoolerPrinterPort::takeStatus(const PrinterStatus& asked) {
  status_.outOfPaper = status_.outOfPaper || asked.outOfPaper;
  status_.fault = status_.fault || asked.fault;
  status_.timedOut = status_.timedOut || asked.timedOut;
}

void SpoolerPrinterPort::confirm() {
  if (!jobOpen_) return;
  writePending();
  documentEnded_ = true;
  if (!drawn_) {
    endRawDocument();
    return;
  }
  // A drawn document's last page reaches the driver only at its end: the
  // document is ended here, after the last look at its job (which the
  // spooler may drop once it is ended), so that a driver refusing it stops
  // the run. What the text holds back (the closing form feed) is never drawn.
  askStatus();
  if (!drawing_.finish()) status_.timedOut = true;
}

// A RAW job is looked at once its document is ended, as the spooler then
// hands it to the driver. A job that the spooler no longer lists has been
// handed on (Wine's spooler passes every job to the print service at its
// end), and of its fate the spooler tells nothing more.
void SpoolerPrinterPort::endRawDocument() {
  if (!spooler_.endDocument()) status_.fault = true;
  SpoolerReport report = spooler_.report();
  if (!report.jobFound) report.jobAsked = false;
  takeStatus(printerStatusFromSpooler(report));
}

PrinterReport SpoolerPrinterPort::report() const { return {spooler_.printerName(), "", cause_, job_}; }

void SpoolerPrinterPort::finish() {
  if (!jobOpen_) return;
  writePending();
  if (!documentEnded_) askStatus();
  jobOpen_ = false;
  if (drawn_) drawing_.finish();
  spooler_.endJob();
}

}  // namespace rr
