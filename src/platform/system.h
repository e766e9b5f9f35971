// The real machine: the platform pieces that main hands to the program.
#pragma once

#include <memory>
#include <string_view>

#include "platform/platform.h"
#include "platform/program_options.h"
#include "platform/text_charset.h"

namespace rr {

class System {
 public:
  virtual ~System() = default;
  virtual Platform& platform() = 0;
  // Which printers this build can use, in a few words for --version.
  virtual std::string_view printing() const = 0;
  // Whether standard error is a terminal, decided once at the start.
  virtual bool standardErrorIsTerminal() const = 0;
  // The character set that outside text on standard error is shown in:
  // the locale's, UTF-8 or ASCII alone. Asked only when a line goes there
  // (a system may read the locale to answer), and the same at every ask.
  virtual TextCharset textCharset() const = 0;
  // Puts the terminal back as it was; safe to call more than once.
  virtual void restore() = 0;
  // Restores, then ends the process by `signal` so its exit status tells.
  [[noreturn]] virtual void endBySignal(int signal) = 0;
};

// The real pieces, the printer port on the printer that the options name.
std::unique_ptr<System> openSystem(const ProgramOptions& options);

}  // namespace rr
