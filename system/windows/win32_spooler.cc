#include "windows/win32_spooler.h"

#include <windows.h>
#include <winspool.h>

#include <optional>
#include <string>
#include <vector>

#include "windows/job_devmode.h"
#include "windows/wide_text.h"

namespace rr {
namespace {

// The printer's and the job's information: blocks of the size the spooler
// asks for, read in two calls.
template <typename Query>
std::vector<BYTE> askSized(Query query) {
  DWORD needed = 0;
  query(nullptr, 0, &needed);
  if (needed == 0) return {};
  std::vector<BYTE> block(needed);
  if (!query(block.data(), needed, &needed)) return {};
  return block;
}

// The printer's PRINTER_INFO_2W: its driver, its status and attributes.
std::vector<BYTE> askPrinterInfo(HANDLE printer) {
  return askSized([printer](BYTE* block, DWORD size, DWORD* needed) {
    return GetPrinterW(printer, 2, block, size, needed);
  });
}

}  // namespace

Win32Spooler::~Win32Spooler() { endJob(); }

namespace {

// The user's default printer's name; empty when there is none.
std::wstring defaultPrinterName() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return {};
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return {};
  name.resize(size > 0 ? size - 1 : 0);  // without its terminating NUL
  return name;
}

}  // namespace

bool Win32Spooler::openPrinter(std::string_view named) {
  printerName_ = std::string(named);
  std::wstring name = named.empty() ? defaultPrinterName() : widen(named).value_or(std::wstring());
  if (name.empty()) return false;
  printerName_ = narrow(name);
  HANDLE printer = nullptr;
  // A RAW job takes the settings of the handle it is started on.
  std::vector<BYTE> mode = jobDevMode(name, settings_);
  PRINTER_DEFAULTSW defaults{nullptr, reinterpret_cast<DEVMODEW*>(mode.data()), PRINTER_ACCESS_USE};
  if (!OpenPrinterW(name.data(), &printer, mode.empty() ? nullptr : &defaults)) return false;
  printer_ = printer;
  const std::vector<BYTE> info = askPrinterInfo(printer);
  if (!info.empty()) {
    const wchar_t* driver = reinterpret_cast<const PRINTER_INFO_2W*>(info.data())->pDriverName;
    if (driver != nullptr) driverName_ = narrow(driver);
  }
  return true;
}

// Only the spooler's word that the name is not a printer's: a printer that
// cannot be opened for another reason is left to the first byte to tell.
bool Win32Spooler::lacksPrinter(std::string_view named) {
  std::optional<std::wstring> name = widen(named);
  if (!name) return false;
  HANDLE printer = nullptr;
  if (OpenPrinterW(name->data(), &printer, nullptr)) {
    ClosePrinter(printer);
    return false;
  }
  return GetLastError() == ERROR_INVALID_PRINTER_NAME;
}

bool Win32Spooler::startJob(std::string_view name) {
  std::wstring document = widen(name).value_or(L"roster-report");
  std::wstring datatype = L"RAW";
  DOC_INFO_1W info{document.data(), nullptr, datatype.data()};
  jobId_ = StartDocPrinterW(printer_, 1, reinterpret_cast<BYTE*>(&info));
  if (jobId_ == 0) return false;
  rawJob_ = true;
  pageOpen_ = StartPagePrinter(printer_) != 0;
  return pageOpen_;
}

void Win32Spooler::followJob(int job) {
  jobId_ = static_cast<unsigned long>(job);
  rawJob_ = false;
}

bool Win32Spooler::write(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WritePrinter(printer_, const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                      &written) ||
        written == 0) {
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

SpoolerReport Win32Spooler::report() {
  SpoolerReport report;
  const std::vector<BYTE> printer = askPrinterInfo(printer_);
  if (!printer.empty()) {
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(printer.data());
    report.printerAnswered = true;
    report.printerStatus = info->Status;
    report.printerAttributes = info->Attributes;
  }
  if (jobId_ == 0) return report;
  report.jobAsked = true;
  const std::vector<BYTE> job = askSized([this](BYTE* block, DWORD size, DWORD* needed) {
    return GetJobW(printer_, jobId_, 1, block, size, needed);
  });
  if (!job.empty()) {
    report.jobFound = true;
    report.jobStatus = reinterpret_cast<const JOB_INFO_1W*>(job.data())->Status;
  }
  return report;
}

bool Win32Spooler::endDocument() {
  bool ended = true;
  if (pageOpen_) ended = EndPagePrinter(printer_) != 0;
  if (rawJob_) ended = EndDocPrinter(printer_) != 0 && ended;
  pageOpen_ = false;
  rawJob_ = false;
  return ended;
}

void Win32Spooler::endJob() {
  if (!printer_) return;
  endDocument();
  ClosePrinter(printer_);
  printer_ = nullptr;
  jobId_ = 0;
}

}  // namespace rr
