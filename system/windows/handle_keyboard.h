// Keys from standard input read as plain bytes, when it is a pipe or a
// file: decoded as piped input is everywhere.
#pragma once

#include "console/piped_keys.h"
#include "platform/keyboard.h"

namespace rr {

class HandleKeyboard : public Keyboard {
 public:
  explicit HandleKeyboard(void* handle) : handle_(handle) {}

  bool keyReady() override;
  Key readKey() override;

 private:
  // Reads more bytes into the buffer; false at the end of input.
  bool fill();

  void* handle_;
  PipedKeys keys_;
};

}  // namespace rr
