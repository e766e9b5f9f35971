// The machine's platform on Windows: the console (or pipes) for keys and
// the screen, the print spooler's printer (the one -P names, else the
// default), the file system.
#include <windows.h>

#include "console/screen_model.h"
#include "platform/system.h"
#include "windows/console_control.h"
#include "windows/handle_stream.h"
#include "windows/raw_printing.h"
#include "windows/spooler_job_settings.h"
#include "windows/spooler_printer_port.h"
#include "windows/wide_text.h"
#include "windows/win32_page_printer.h"
#include "windows/win32_spooler.h"
#include "windows/windows_console.h"
#include "windows/windows_file_system.h"

namespace rr {
namespace {

// The value of an environment variable as UTF-8; empty when unset.
std::string environmentValue(std::string_view name) {
  const std::wstring wideName = widen(name).value_or(std::wstring());
  const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
  if (size == 0) return {};
  std::wstring value(size, L'\0');
  const DWORD length = GetEnvironmentVariableW(wideName.c_str(), value.data(), size);
  value.resize(length < size ? length : 0);
  return narrow(value);
}

RawPrinting rawPrinting() { return rawPrintingAsked(environmentValue(kRawPrintingVariable)); }

class WindowsSystem : public System {
 public:
  WindowsSystem(std::optional<NamedPrinter> printer, SpoolerJobSettings job)
      : spooler_(job), pages_(job), printer_{spooler_, pages_, rawPrinting(), {}, std::move(printer)} {
    catchConsoleControl();
    console_.attach(screen_);
  }
  ~WindowsSystem() override { restore(); }

  Platform& platform() override { return platform_; }
  std::string_view printing() const override { return "the default printer of the Windows print spooler"; }
  bool standardErrorIsTerminal() const override { return standardErrorIsTerminal_; }
  TextCharset textCharset() const override { return textCharset_; }

  void restore() override {
    console_.restore();
    restoreConsoleControl();
  }

  // The exit status tells the event as a POSIX shell tells a signal: 130
  // after Ctrl-C or Ctrl-Break, 129 after the window was closed.
  [[noreturn]] void endBySignal(int signal) override {
    restore();
    consoleRunEnded();
    ExitProcess(static_cast<UINT>(128 + signal));
  }

 private:
  bool standardErrorIsTerminal_ = isConsole(GetStdHandle(STD_ERROR_HANDLE));
  // The closing lines reach the console after its code page is put back:
  // the one it had at the start, asked before the screen sets UTF-8.
  TextCharset textCharset_ =
      standardErrorIsTerminal_ && GetConsoleOutputCP() != CP_UTF8 ? TextCharset::Ascii : TextCharset::Utf8;
  HandleStream standardOutput_{GetStdHandle(STD_OUTPUT_HANDLE), true};
  HandleStream standardError_{GetStdHandle(STD_ERROR_HANDLE)};
  WindowsConsole console_{standardOutput_, GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE)};
  ScreenModel screen_{&console_.display()};
  Win32Spooler spooler_;
  Win32PagePrinter pages_;
  SpoolerPrinterPort printer_;
  WindowsFileSystem files_;
  Platform platform_{screen_, console_.keyboard(), printer_, files_, standardOutput_, standardError_};
};

}  // namespace

std::unique_ptr<System> openSystem(const ProgramOptions& options) {
  // The options reached here only when the spooler takes every one of them.
  return std::make_unique<WindowsSystem>(options.printer, spoolerJobSettings(options.job).settings);
}

}  // namespace rr
