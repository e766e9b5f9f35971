// Keys from standard input read as plain bytes (piped or redirected input).
#pragma once

#include "console/piped_keys.h"
#include "platform/keyboard.h"

namespace rr {

class StdinKeyboard : public Keyboard {
 public:
  // `mayWait`: false for a file, whose read answers at once.
  explicit StdinKeyboard(int fd = 0, bool mayWait = true) : fd_(fd), mayWait_(mayWait) {}

  bool keyReady() override;
  Key readKey() override;

 private:
  // Reads more bytes into the buffer; false at the end of input.
  bool fill();

  int fd_;
  bool mayWait_;
  PipedKeys keys_;
};

}  // namespace rr
