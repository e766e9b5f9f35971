// The key that a console key event stands for: characters 32 to 126, a
// letter that the code page has as that code-page byte (console/
// typed_characters.h), Backspace, Left, Esc and Enter by their virtual-key
// codes (Esc carries the character 0 under some consoles), every other key
// Ignored. Key-up events are no key at all.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/keyboard.h"

namespace rr {

struct ConsoleKeyEvent {
  bool keyDown = false;
  std::uint16_t virtualKey = 0;
  char16_t character = 0;
};

std::optional<Key> keyOfConsoleEvent(const ConsoleKeyEvent& event);

}  // namespace rr
