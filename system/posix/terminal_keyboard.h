// Keys read from a terminal in raw mode: no canonical mode, no echo, no
// flow control, CR kept as CR; signal keys kept, so Ctrl-C and Ctrl-Z work.
// Raw mode is entered at the first key read and left by restore(). The
// bytes go through the TerminalKeyDecoder; a lone Esc is told from the
// start of a sequence by waiting up to 50 ms for the next byte.
//
// The wait for a key is also where the signals are acted on: an ending
// signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) gives the Interrupt key; a
// stop (Ctrl-Z) puts the terminal back, stops, and on continue enters raw
// mode again and has the screen repainted; a resize has it repainted. A
// terminal that can no longer be read (hung up) gives Interrupt by SIGHUP.
#pragma once

#include <termios.h>

#include "console/terminal_key_decoder.h"
#include "platform/keyboard.h"

namespace rr {

// What the key wait asks of the screen side.
class TerminalHooks {
 public:
  virtual ~TerminalHooks() = default;
  // The program is about to stop: leave the terminal fit for the shell.
  virtual void suspending() = 0;
  // Draw the screen again (after a resize or a continue).
  virtual void redraw() = 0;
};

class TerminalKeyboard : public Keyboard {
 public:
  explicit TerminalKeyboard(int fd, TerminalHooks& hooks) : fd_(fd), hooks_(hooks) {}

  bool keyReady() override;
  Key readKey() override;
  // The terminal's modes as they were before raw mode; safe to call twice.
  void restore();

 private:
  void enterRaw();
  void applyRaw();
  // Reads what is there without waiting.
  void readAvailable();
  void feed(const char* bytes, long count);
  void suspend();

  int fd_;
  TerminalHooks& hooks_;
  TerminalKeyDecoder decoder_;
  termios saved_{};
  bool raw_ = false;
  bool started_ = false;
  bool ended_ = false;  // the terminal can no longer be read
  int seenResizes_ = 0;
  int seenSuspends_ = 0;
  int seenContinues_ = 0;
};

}  // namespace rr
