/*
 * Checks how keyOfConsoleEvent turns one console event, made of a pressed flag, a virtual key code
 * and a UTF-16 character, into a key for line input.
 */
#include "windows/console_keys.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace rr {
namespace {

TEST(ConsoleKeys, KeyEventsStandForTheLineKeys) {
  struct Case {
    const char* name;
    ConsoleKeyEvent event;
    // Empty when the event gives no key, as for a release; Ignored is still a key, given for a
    // press such as F1.
    std::optional<Key> key;
  };
  // A character counts by its code-page byte: U+00E4 becomes 0x84, while U+0151 has no byte there
  // and becomes Ignored. Tab and Delete carry characters too, 9 and 127, and are still Ignored.
  const Case cases[] = {
      {"a letter", {true, 'A', u'a'}, Key{KeyKind::Character, 'a'}},
      {"a blank", {true, VK_SPACE, u' '}, Key{KeyKind::Character, ' '}},
      {"a tilde", {true, VK_OEM_3, u'~'}, Key{KeyKind::Character, '~'}},
      {"Backspace", {true, VK_BACK, 8}, Key{KeyKind::Backspace}},
      {"Left", {true, VK_LEFT, 0}, Key{KeyKind::Left}},
      {"Esc with its character", {true, VK_ESCAPE, 27}, Key{KeyKind::Escape}},
      {"Esc without a character", {true, VK_ESCAPE, 0}, Key{KeyKind::Escape}},
      {"Enter", {true, VK_RETURN, 13}, Key{KeyKind::Enter}},
      {"Right", {true, VK_RIGHT, 0}, Key{KeyKind::Ignored}},
      {"F1", {true, VK_F1, 0}, Key{KeyKind::Ignored}},
      {"Shift alone", {true, VK_SHIFT, 0}, Key{KeyKind::Ignored}},
      {"a letter that the code page lacks", {true, 'O', u'\u0151'}, Key{KeyKind::Ignored}},
      {"the euro sign", {true, 'E', u'\u20AC'}, Key{KeyKind::Ignored}},
      {"a code-page letter", {true, 'A', u'\u00E4'}, Key{KeyKind::Character, 0x84}},
      {"sharp s", {true, VK_OEM_4, u'\u00DF'}, Key{KeyKind::Character, 0xE1}},
      {"e acute", {true, '2', u'\u00E9'}, Key{KeyKind::Character, 0x82}},
      {"Tab", {true, VK_TAB, 9}, Key{KeyKind::Ignored}},
      {"Delete", {true, VK_DELETE, 127}, Key{KeyKind::Ignored}},
      {"a key let go", {false, 'A', u'a'}, std::nullopt},
      {"Enter let go", {false, VK_RETURN, 13}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOfConsoleEvent(c.event), c.key) << c.name;
}

}  // namespace
}  // namespace rr
