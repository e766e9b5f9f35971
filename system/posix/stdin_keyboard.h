// Keys from standard input read as plain bytes (piped or redirected input).
#pragma once

#include "console/piped_keys.h"
#include "platform/keyboard.h"

namespace rr {

class StdinKeyboard : public Keyboard {
 public:
  explicit StdinKeyboard(int fd = 0) : fd_(fd) {}

  bool keyReady() override;
  Key readKey() override;

 private:
  // Reads more bytes into the buffer; false at the end of input.
  bool fill();

  int fd_;
  PipedKeys keys_;
};

}  // namespace rr
