#include "posix/posix_console.h"

#include "posix/signals.h"

namespace rr {

// A transcript in a file or a pipe stays in UTF-8, whatever the locale; on
// a terminal that cannot draw it is in the terminal's character set.
PosixConsole::PosixConsole(TextStream& standardOutput, const TerminalAbilities& abilities,
                           LocaleGlyphs& locale, int inputFd, int outputFd)
    : keysFromTerminal_(abilities.keysFromTerminal),
      screenOnTerminal_(abilities.outputDraws),
      transcript_(standardOutput,
                  abilities.outputIsTerminal ? Transcript::Medium::DumbTerminal : Transcript::Medium::Paper,
                  abilities.outputIsTerminal ? locale.glyphs() : TerminalGlyphs::utf8()),
      terminalScreen_(standardOutput, outputFd,
                      abilities.outputDraws ? locale.glyphs() : TerminalGlyphs::utf8()),
      stdinKeyboard_(inputFd, abilities.keysMayWait),
      terminalKeyboard_(inputFd, *this) {}

DisplaySink& PosixConsole::display() {
  if (screenOnTerminal_) return terminalScreen_;
  return transcript_;
}

Keyboard& PosixConsole::keyboard() {
  if (keysFromTerminal_) return terminalKeyboard_;
  return stdinKeyboard_;
}

void PosixConsole::restore() {
  terminalKeyboard_.restore();
  terminalScreen_.restore();
  restoreTerminalSignalHandlers();
}

void PosixConsole::suspending() {
  if (screenOnTerminal_ && model_) terminalScreen_.leave(*model_);
}

void PosixConsole::redraw() {
  if (screenOnTerminal_ && model_) model_->present();
}

}  // namespace rr
