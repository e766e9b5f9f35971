// The print spooler of the machine: winspool's calls on the printer named,
// or the default printer.
#pragma once

#include <string>

#include "windows/spooler.h"
#include "windows/spooler_job_settings.h"

namespace rr {

class Win32Spooler : public Spooler {
 public:
  // The printer is opened with these job settings over its own.
  explicit Win32Spooler(SpoolerJobSettings settings = {}) : settings_(settings) {}
  ~Win32Spooler() override;

  bool openPrinter(std::string_view name) override;
  bool lacksPrinter(std::string_view name) override;
  bool startJob(std::string_view name) override;
  void followJob(int job) override;
  bool write(std::string_view bytes) override;
  SpoolerReport report() override;
  bool endDocument() override;
  void endJob() override;
  std::string printerName() const override { return printerName_; }
  int jobNumber() const override { return static_cast<int>(jobId_); }
  std::string driverName() const override { return driverName_; }

 private:
  SpoolerJobSettings settings_;
  std::string printerName_;
  std::string driverName_;
  void* printer_ = nullptr;  // the HANDLE of OpenPrinterW
  unsigned long jobId_ = 0;
  bool rawJob_ = false;  // jobId_ was started here, not followed, and its document is not ended
  bool pageOpen_ = false;
};

}  // namespace rr
