#include "console/typed_characters.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

namespace rr {
namespace {

// Every code-page byte from 128 to 254 is typed as its glyph and comes back
// as itself; its glyph names no other byte.
TEST(TypedCharacters, EveryGlyphBeyondAsciiIsItsByte) {
  for (int byte = 128; byte < 255; ++byte) {
    const std::string glyph(cp437Glyph(static_cast<std::uint8_t>(byte)));
    EXPECT_EQ(utf8OfCodePageText(std::string(1, static_cast<char>(byte))), glyph) << byte;
  }
  EXPECT_EQ(codePageByteOf(U'\u00e9'), 0x82);  // é
  EXPECT_EQ(codePageByteOf(U'\u00df'), 0xE1);  // ß
  EXPECT_EQ(codePageByteOf(U'\u2500'), 0xC4);  // ─
  EXPECT_EQ(codePageByteOf(U'\u03b1'), 0xE0);  // α
}

TEST(TypedCharacters, WhatTheCodePageLacksOrShowsForControlsIsNoByte) {
  for (const char32_t character : {U'a', U' ', U'\u007f', U'\u00a0', U'\u20ac', U'\u0151', U'\u263a',
                                   U'\u266a', U'\U0001F600', U'\u00c3'}) {
    EXPECT_EQ(codePageByteOf(character), std::nullopt) << static_cast<std::uint32_t>(character);
  }
}

TEST(TypedCharacters, ANameInUtf8KeepsItsAsciiAndSpellsTheRest) {
  EXPECT_EQ(utf8OfCodePageText("B\x94LCKE.TXT"), "B\xc3\xb6LCKE.TXT");
  EXPECT_EQ(utf8OfCodePageText("reports/R\x82SUM\x82.TXT"), "reports/R\xc3\xa9SUM\xc3\xa9.TXT");
  EXPECT_EQ(utf8OfCodePageText("a\xff"), "a\xc2\xa0");
  EXPECT_EQ(utf8OfCodePageText(""), "");
}

}  // namespace
}  // namespace rr
