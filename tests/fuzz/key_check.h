// What every key a decoder makes must be, piped or from a terminal: one of
// the keyboard's kinds but Interrupt (a signal is the keyboard's own, never
// a decoder's), a Character 32 to 126 (or from a terminal a code-page byte from
// 128 to 254), no character on any other kind.
#pragma once

#include "fuzz_input.h"
#include "platform/keyboard.h"

namespace rr::fuzz {

// A terminal's decoder also gives the code page's bytes from 128 to 254,
// typed as UTF-8 characters; piped bytes stay printable ASCII alone.
inline void checkKey(const Key& key, bool codePageLetters = false) {
  require(key.kind != KeyKind::Interrupt && key.signal == 0, "a decoder makes no Interrupt");
  if (key.kind == KeyKind::Character) {
    const bool ascii = key.character >= 32 && key.character <= 126;
    const bool codePage = codePageLetters && key.character >= 128 && key.character <= 254;
    require(ascii || codePage, "a character key is printable ASCII, or from a terminal a code-page byte");
  } else {
    require(key.character == 0, "only a character key carries a character");
  }
}

}  // namespace rr::fuzz
