#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/screen_model.h"
#include "console/transcript.h"
#include "support/fakes.h"
#include "support/screen_text.h"

namespace rr {
namespace {

using test::show;

TEST(Transcript, ShowsGlyphsLineBreaksAndClears) {
  test::StringStream out;
  Transcript transcript(out);
  ScreenModel screen(&transcript);
  show(screen, std::string("A\0\x1b\x01\xc9", 5));
  screen.newLine();
  show(screen, std::string(81, 'w'));
  screen.clear();
  show(screen,
       "\x07\x1c"
       "z");
  screen.finish();
  EXPECT_EQ(out.text, "A ←☺╔\n" + std::string(80, 'w') + "\nw\fz\n");
  EXPECT_EQ(out.writes, 1);  // nothing is written before the screen is presented
}

TEST(Transcript, WritesOncePerPresentAndTakesBackUnwrittenErasures) {
  test::StringStream out;
  Transcript transcript(out);
  ScreenModel screen(&transcript);
  show(screen, "ab");
  screen.present();
  show(screen, "cd");
  screen.eraseBack();
  screen.eraseBack();
  screen.eraseBack();  // 'b' was written out already: it stays
  screen.present();
  screen.present();  // nothing new: no write
  screen.finish();
  EXPECT_EQ(out.text, "ab\n");
  EXPECT_EQ(out.writes, 2);
}

TEST(CodePage, SpecialGlyphs) {
  EXPECT_EQ(cp437Glyph(0), " ");
  EXPECT_EQ(cp437Glyph(1), "☺");
  EXPECT_EQ(cp437Glyph(27), "←");
  EXPECT_EQ(cp437Glyph(127), "⌂");
  EXPECT_EQ(cp437Glyph(0x81), "ü");
  EXPECT_EQ(cp437Glyph(0xC4), "─");
  EXPECT_EQ(cp437Glyph(0xDB), "█");
  EXPECT_EQ(cp437Glyph(0xE1), "ß");
  EXPECT_EQ(cp437Glyph(255), " ");
  for (int byte = 32; byte < 127; ++byte) {
    EXPECT_EQ(cp437Glyph(static_cast<std::uint8_t>(byte)), std::string(1, static_cast<char>(byte)));
  }
}

}  // namespace
}  // namespace rr
