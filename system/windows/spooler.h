// The calls of the Windows print spooler that printing needs, behind an
// interface so that the printer port is tested with a fake spooler.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rr {

// What the spooler says about the printer (PRINTER_INFO_2's Status and
// Attributes) and about the run's job (JOB_INFO_1's Status).
struct SpoolerReport {
  bool printerAnswered = false;  // GetPrinterW answered
  std::uint32_t printerStatus = 0;
  std::uint32_t printerAttributes = 0;
  bool jobAsked = false;  // a job exists to ask about
  bool jobFound = false;  // GetJobW found it
  std::uint32_t jobStatus = 0;
};

class Spooler {
 public:
  virtual ~Spooler() = default;
  // Opens the printer of this name, or the user's default printer when the
  // name is empty; false when there is none or it cannot be opened.
  virtual bool openPrinter(std::string_view name) = 0;
  // True when the spooler says it has no printer of this name; false when
  // it has one, or cannot say.
  virtual bool lacksPrinter(std::string_view name) = 0;
  // Starts one RAW document of one page under `name`; false when refused.
  virtual bool startJob(std::string_view name) = 0;
  // From now on report() asks about this job, which a drawing of the
  // document on the printer started.
  virtual void followJob(int job) = 0;
  // Hands bytes to the job; false when not all were taken.
  virtual bool write(std::string_view bytes) = 0;
  virtual SpoolerReport report() = 0;
  // Ends the RAW job's page and document, keeping the printer open so
  // that report() still asks about the job; false when the spooler
  // refused the end. Nothing to end is no failure.
  virtual bool endDocument() = 0;
  // Ends the RAW job's page and document, when there is one, and closes
  // the printer.
  virtual void endJob() = 0;
  // The printer's name once asked to open, and the job's number once
  // started or followed, for the lines on standard error; empty and 0 before.
  virtual std::string printerName() const { return {}; }
  virtual int jobNumber() const { return 0; }
  // The name of the printer's driver once opened.
  virtual std::string driverName() const = 0;
};

}  // namespace rr
