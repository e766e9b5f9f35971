// Keys read from the console with ReadConsoleInputW. The input modes are
// set at the first key read (no line input, no echo; Ctrl-C still reaches
// the control handler; window events on) and put back by restore(). The
// wait for a key also waits on the control handler's event, so Ctrl-C,
// Ctrl-Break or a closed window give the Interrupt key at once; a change
// of the window's size has the screen repainted.
#pragma once

#include <deque>

#include "platform/keyboard.h"

namespace rr {

// What the key wait asks of the screen side.
class RepaintHook {
 public:
  virtual ~RepaintHook() = default;
  // The console window changed its size: draw the screen anew.
  virtual void repaint() = 0;
};

class ConsoleKeyboard : public Keyboard {
 public:
  ConsoleKeyboard(void* handle, RepaintHook& hook) : handle_(handle), hook_(hook) {}

  bool keyReady() override;
  Key readKey() override;
  // The input modes as they were; safe to call twice.
  void restore();

 private:
  void start();
  // Reads the events that are there without waiting; false when the
  // console can no longer be read.
  bool readEvents();

  void* handle_;
  RepaintHook& hook_;
  std::deque<Key> keys_;
  unsigned long savedMode_ = 0;
  bool started_ = false;
  bool modeSet_ = false;
  bool ended_ = false;
};

}  // namespace rr
