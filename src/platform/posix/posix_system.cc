// The machine's platform on a POSIX system: standard input for keys, the
// screen as a transcript on standard output, the print service's default
// printer or else /dev/lp0, the file system.
#include <csignal>

#include "platform/posix/fd_stream.h"
#ifdef ROSTER_HAVE_CUPS
#include "platform/posix/cups_printer_port.h"
#endif
#include "platform/posix/lp_printer_port.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/signal_flag.h"
#include "platform/posix/stdin_keyboard.h"
#include "platform/system.h"
#include "platform/transcript.h"

namespace rr {
namespace {

class PosixSystem : public System {
 public:
  PosixSystem() { catchEndingSignals(); }
  ~PosixSystem() override { restore(); }

  Platform& platform() override { return platform_; }

  void restore() override { restoreSignalHandlers(); }

  [[noreturn]] void endBySignal(int signal) override {
    restore();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
  }

 private:
  FdStream standardOutput_{1};
  FdStream standardError_{2};
  Transcript transcript_{standardOutput_};
  ScreenModel screen_{&transcript_};
  StdinKeyboard keyboard_;
#ifdef ROSTER_HAVE_CUPS
  CupsPrinterPort servicePrinter_;
  LpPrinterPort parallelPrinter_;
  PreferredPrinterPort printer_{servicePrinter_, parallelPrinter_};
#else
  LpPrinterPort printer_;
#endif
  PosixFileSystem files_;
  Platform platform_{screen_, keyboard_, printer_, files_, standardOutput_, standardError_};
};

}  // namespace

std::unique_ptr<System> openSystem() { return std::make_unique<PosixSystem>(); }

}  // namespace rr
