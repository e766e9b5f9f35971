#include "posix/terminal_abilities.h"

#include <unistd.h>

#include <cstdlib>

#include "console/terminal_kind.h"

namespace rr {

TerminalAbilities askTerminalAbilities(int inputFd, int outputFd, int errorFd) {
  TerminalAbilities abilities;
  abilities.keysFromTerminal = isatty(inputFd) == 1;
  abilities.outputIsTerminal = isatty(outputFd) == 1;
  const char* term = std::getenv("TERM");
  abilities.outputDraws = abilities.outputIsTerminal && terminalCanDraw(term ? term : "");
  abilities.errorIsTerminal = isatty(errorFd) == 1;
  return abilities;
}

}  // namespace rr
