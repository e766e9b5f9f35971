// What the standard streams' terminals can do, decided once at the start
// and handed to the console and the system: which streams are terminals,
// whether standard output's can draw, and the locale's character set.
#pragma once

#include "console/printable_text.h"
#include "console/terminal_glyphs.h"

namespace rr {

struct TerminalAbilities {
  bool keysFromTerminal = false;  // standard input is a terminal
  bool outputIsTerminal = false;  // standard output is a terminal,
  bool outputDraws = false;       // one that TERM names as able to draw
  bool errorIsTerminal = false;   // standard error is a terminal
  // The glyphs in the locale's character set, which the terminals show.
  TerminalGlyphs glyphs = TerminalGlyphs::utf8();

  // The character set for outside text on standard error.
  TextCharset textCharset() const { return glyphs.isUtf8() ? TextCharset::Utf8 : TextCharset::Ascii; }
};

// Asks isatty() of each descriptor, the environment for TERM and the C
// library for the locale's character set; touches no terminal.
TerminalAbilities askTerminalAbilities(int inputFd, int outputFd, int errorFd);

}  // namespace rr
