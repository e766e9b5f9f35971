// The keyboard as the program sees it: one key at a time.
#pragma once

#include <cstdint>

namespace rr {

enum class KeyKind {
  Character,  // a printable character: 32 to 126, or a code-page letter typed, 128 to 254
  Backspace,
  Left,  // the Left-arrow key
  Escape,
  Enter,
  Interrupt,  // a signal asked the run to end; `signal` tells which
  Ignored,    // any other key: it does nothing
};

struct Key {
  KeyKind kind = KeyKind::Ignored;
  std::uint8_t character = 0;
  int signal = 0;

  bool operator==(const Key&) const = default;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // True when readKey() can answer without waiting for the user.
  virtual bool keyReady() = 0;
  // The next key; waits for it. Once input has ended every call is Enter.
  virtual Key readKey() = 0;
};

}  // namespace rr
