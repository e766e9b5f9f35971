// The machine's platform on a POSIX system: standard input for keys, the
// screen drawn on a terminal or written as a transcript, the print service's default
// printer or else /dev/lp0, the file system.
#include <csignal>

#include "console/screen_model.h"
#include "posix/fd_stream.h"
#ifdef ROSTER_HAVE_CUPS
#include "posix/cups_printer_port.h"
#endif
#include "posix/locale_glyphs.h"
#include "posix/lp_printer_port.h"
#include "posix/posix_console.h"
#include "posix/posix_file_system.h"
#include "posix/posix_system.h"
#include "posix/signals.h"
#include "posix/standard_descriptors.h"
#include "posix/terminal_abilities.h"

namespace rr {
namespace {

class PosixSystem : public System {
 public:
  PosixSystem(const PosixSystemSettings& settings, const std::array<DescriptorLook, 3>& standard)
      : settings_(settings), standard_(standard) {
    catchEndingSignals();
    console_.attach(screen_);
  }
  ~PosixSystem() override { restore(); }

  Platform& platform() override { return platform_; }
  bool standardErrorIsTerminal() const override { return abilities_.errorIsTerminal; }
  // Asked only for a line on standard error: the locale is read at the first ask.
  TextCharset textCharset() const override {
    return localeGlyphs_.glyphs().isUtf8() ? TextCharset::Utf8 : TextCharset::Ascii;
  }

  std::string_view printing() const override {
#ifdef ROSTER_HAVE_CUPS
    return "the system print service (CUPS), else the parallel port /dev/lp0";
#else
    return "the parallel port /dev/lp0 only (built without the print service)";
#endif
  }

  void restore() override {
    console_.restore();
    restoreEndingSignalHandlers();
    restoreFatalSignalHandlers();
  }

  [[noreturn]] void endBySignal(int signal) override {
    restore();
    endProcessBySignal(signal);
  }

 private:
  PosixSystemSettings settings_;
  std::array<DescriptorLook, 3> standard_;  // descriptors 0, 1 and 2, looked at once
  TerminalAbilities abilities_ = askTerminalAbilities(standard_);
  mutable LocaleGlyphs localeGlyphs_;
  FdStream standardOutput_{1, standard_[1]};
  FdStream standardError_{2, standard_[2]};
  PosixConsole console_{standardOutput_, abilities_, localeGlyphs_};
  ScreenModel screen_{&console_.display()};
#ifdef ROSTER_HAVE_CUPS
  CupsPrinterPort servicePrinter_{settings_.printAnswerTimeout, settings_.printer, settings_.job};
  LpPrinterPort parallelPrinter_;
  PreferredPrinterPort printer_{servicePrinter_, parallelPrinter_};
#else
  LpPrinterPort printer_;
#endif
  PosixFileSystem files_{OwnStreams{standard_}};
  Platform platform_{screen_, console_.keyboard(), printer_, files_, standardOutput_, standardError_};
};

}  // namespace

std::unique_ptr<System> openPosixSystem(const PosixSystemSettings& settings) {
  return std::make_unique<PosixSystem>(settings, reserveStandardDescriptors());
}

std::unique_ptr<System> openSystem(const ProgramOptions& options) {
  return openPosixSystem({.printer = options.printer, .job = options.job});
}

}  // namespace rr
