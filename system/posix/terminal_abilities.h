// What the standard streams' terminals can do, decided once at the start
// and handed to the console and the system: which streams are terminals
// and whether standard output's can draw. The locale's character set is
// asked apart (LocaleGlyphs), only when a terminal or a closing line needs it.
#pragma once

#include <array>

#include "posix/descriptor_look.h"

namespace rr {

struct TerminalAbilities {
  bool keysFromTerminal = false;  // standard input is a terminal
  bool outputIsTerminal = false;  // standard output is a terminal,
  bool outputDraws = false;       // one that TERM names as able to draw
  bool errorIsTerminal = false;   // standard error is a terminal
  bool keysMayWait = true;        // standard input is no file, whose read never waits
};

// Asks isatty() of each of descriptors 0, 1 and 2 that their looks leave
// a terminal possible, and the environment for TERM; touches no terminal.
TerminalAbilities askTerminalAbilities(const std::array<DescriptorLook, 3>& standard);

}  // namespace rr
