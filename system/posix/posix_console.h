// The console halves on a POSIX system, each decided on its own: keys from
// a terminal in raw mode when standard input is one, else piped keys; the
// screen drawn on the terminal when standard output is one that can draw
// (TERM names one), else the plain transcript. Both sides spell the glyphs
// in the locale's character set.
#pragma once

#include "console/display_sink.h"
#include "console/screen_model.h"
#include "console/transcript.h"
#include "platform/keyboard.h"
#include "platform/text_stream.h"
#include "posix/stdin_keyboard.h"
#include "posix/terminal_abilities.h"
#include "posix/terminal_keyboard.h"
#include "posix/terminal_screen.h"

namespace rr {

class PosixConsole : private TerminalHooks {
 public:
  // Touches no terminal: that comes at the first key read (raw mode) and
  // the first refresh (drawing). `abilities` lasts as long as the console.
  PosixConsole(TextStream& standardOutput, const TerminalAbilities& abilities, int inputFd = 0,
               int outputFd = 1);

  DisplaySink& display();
  Keyboard& keyboard();
  // The model that a repaint in the key wait draws.
  void attach(ScreenModel& model) { model_ = &model; }
  // Puts back the terminal's modes as saved and the signal handlers as they
  // were, and shows the cursor; safe to call more than once.
  void restore();

 private:
  void suspending() override;
  void redraw() override;

  bool keysFromTerminal_;
  bool screenOnTerminal_;
  Transcript transcript_;
  TerminalScreen terminalScreen_;
  StdinKeyboard stdinKeyboard_;
  TerminalKeyboard terminalKeyboard_;
  ScreenModel* model_ = nullptr;
};

}  // namespace rr
