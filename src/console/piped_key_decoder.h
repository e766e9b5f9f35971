// Turns the bytes of piped keyboard input into keys: 32 to 126 are
// characters, 8 and 127 Backspace, ESC [ D and ESC O D the Left arrow, any
// other ESC the Esc key, CR, LF and CR LF one Enter, every other byte ignored.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace rr {

class PipedKeyDecoder {
 public:
  struct Step {
    std::optional<Key> key;  // none when the bytes only finished a CR LF
    std::size_t used = 0;    // 0: more bytes are needed to decide
  };

  // Decodes the key at the start of `bytes`. `inputEnded` tells that no more
  // bytes will follow, so an ESC at the end is the Esc key.
  Step next(std::string_view bytes, bool inputEnded);

 private:
  bool afterCarriageReturn_ = false;
};

}  // namespace rr
