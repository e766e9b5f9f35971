/*
 * Joins each stream's look with isatty(), which is called only where the look leaves a terminal
 * possible.
 */
#include "posix/terminal_abilities.h"

#include <unistd.h>

#include <cstdlib>

#include "console/terminal_kind.h"

namespace rr {

namespace {

bool isTerminal(int fd, const DescriptorLook& look) { return mayBeTerminal(look) && isatty(fd) == 1; }

}  // namespace

TerminalAbilities askTerminalAbilities(const std::array<DescriptorLook, 3>& standard) {
  TerminalAbilities abilities;
  abilities.keysFromTerminal = isTerminal(0, standard[0]);
  abilities.outputIsTerminal = isTerminal(1, standard[1]);
  const char* term = std::getenv("TERM");
  // An unset TERM counts as an empty name, and output that is no terminal never draws, whatever
  // TERM says.
  abilities.outputDraws = abilities.outputIsTerminal && terminalCanDraw(term ? term : "");
  abilities.errorIsTerminal = isTerminal(2, standard[2]);
  abilities.keysMayWait = canWait(standard[0]);
  return abilities;
}

}  // namespace rr
