/*
 * Sorts one key event by fixed precedence: the virtual-key codes come before the characters, since
 * Backspace, Enter and Esc can also carry control characters. A press that matches nothing still
 * returns a key, Ignored, while a release returns none.
 */
#include "windows/console_keys.h"

#include <windows.h>

#include "console/typed_characters.h"

namespace rr {

std::optional<Key> keyOfConsoleEvent(const ConsoleKeyEvent& event) {
  if (!event.keyDown) return std::nullopt;
  switch (event.virtualKey) {
    case VK_BACK: return Key{KeyKind::Backspace};
    case VK_LEFT: return Key{KeyKind::Left};
    case VK_ESCAPE: return Key{KeyKind::Escape};
    case VK_RETURN: return Key{KeyKind::Enter};
    default: break;
  }
  if (event.character >= 32 && event.character <= 126) {
    return Key{KeyKind::Character, static_cast<std::uint8_t>(event.character)};
  }
  if (const std::optional<std::uint8_t> typed = codePageByteOf(event.character)) {
    return Key{KeyKind::Character, *typed};
  }
  return Key{KeyKind::Ignored};
}

}  // namespace rr
