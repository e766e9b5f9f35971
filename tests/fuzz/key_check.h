// What every key a decoder makes must be, piped or from a terminal: one of
// the keyboard's kinds but Interrupt (a signal is the keyboard's own, never
// a decoder's), a Character 32 to 126, no character on any other kind.
#pragma once

#include "fuzz_input.h"
#include "platform/keyboard.h"

namespace rr::fuzz {

inline void checkKey(const Key& key) {
  require(key.kind != KeyKind::Interrupt && key.signal == 0, "a decoder makes no Interrupt");
  if (key.kind == KeyKind::Character) {
    require(key.character >= 32 && key.character <= 126, "a character key is printable ASCII");
  } else {
    require(key.character == 0, "only a character key carries a character");
  }
}

}  // namespace rr::fuzz
