/*
 * Checks the UTF-16 unit that cp437Unit gives for bytes below 32, for ASCII and for the upper
 * half.
 */
#include "windows/console_buffer_screen.h"

#include <gtest/gtest.h>

namespace rr {
namespace {

TEST(ConsoleBufferScreen, CellsShowTheirCodePageGlyphs) {
  struct Case {
    std::uint8_t byte;
    char16_t unit;
  };
  for (const Case c : {Case{0, u' '}, Case{'A', u'A'}, Case{'~', u'~'}, Case{27, u'\u2190'},
                       Case{7, u'\u2022'}, Case{0x81, u'\u00FC'}, Case{0xB3, u'\u2502'},
                       Case{0xDB, u'\u2588'}, Case{0xE1, u'\u00DF'}, Case{0xFF, u' '}}) {
    // Without its cast the byte would be printed as a character, not as its number.
    EXPECT_EQ(static_cast<int>(cp437Unit(c.byte)), static_cast<int>(c.unit)) << int(c.byte);
  }
}

}  // namespace
}  // namespace rr
