// Keys from standard input read as plain bytes, when it is a pipe or a
// file: decoded as piped input is everywhere.
#pragma once

#include <chrono>

#include "console/piped_keys.h"
#include "platform/keyboard.h"

namespace rr {

class HandleKeyboard : public Keyboard {
 public:
  // Ctrl-C ends the program that writes the answers too, and the end of
  // its pipe may come before the control event does: an end that comes
  // while a read waits on the pipe waits up to `interruptGrace` for the
  // event, so that it is not taken for answers to the questions that
  // follow. The end of a file, or of a pipe that had ended before the
  // read, is taken at once. A pipe that cannot be looked into (a Unix
  // pipe under Wine) counts as waited on when the read took a while.
  explicit HandleKeyboard(void* handle,
                          std::chrono::milliseconds interruptGrace = std::chrono::milliseconds{100})
      : handle_(handle), interruptGrace_(interruptGrace) {}

  bool keyReady() override;
  Key readKey() override;

 private:
  // Reads more bytes into the buffer; false at the end of input.
  bool fill();

  void* handle_;
  std::chrono::milliseconds interruptGrace_;
  PipedKeys keys_;
};

}  // namespace rr
