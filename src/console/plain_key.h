// The key that a single byte of keyboard input stands for, piped or from a
// terminal: 32 to 126 a character, 8 and 127 Backspace, CR and LF Enter,
// every other byte a key that does nothing. Escape sequences are the
// decoders' own.
#pragma once

#include <cstdint>

#include "platform/keyboard.h"

namespace rr {

inline Key plainKey(std::uint8_t byte) {
  if (byte >= 32 && byte <= 126) return {KeyKind::Character, byte};
  if (byte == 8 || byte == 127) return {KeyKind::Backspace};
  if (byte == 13 || byte == 10) return {KeyKind::Enter};
  return {KeyKind::Ignored};
}

}  // namespace rr
