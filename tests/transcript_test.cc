#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/printable_text.h"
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
  EXPECT_EQ(out.writes, 2);  // once at the clear, once at the end
}

// A batch run whose piped answers are used up never waits for a key: each
// page must still go out when the next one begins, not at the end.
TEST(Transcript, WritesOutEachPageAtTheScreenClear) {
  test::StringStream out;
  Transcript transcript(out);
  ScreenModel screen(&transcript);
  show(screen, "page one");
  screen.newLine();
  show(screen, "page t");
  screen.clear();
  EXPECT_EQ(out.text, "page one\npage t\f");
  show(screen, "wo");
  screen.clear();
  EXPECT_EQ(out.text, "page one\npage t\fwo\f");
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

// Items written as runs reach the transcript before whatever comes next:
// the clear that sends the page out, an erasure, a wait for a key, the end.
TEST(Transcript, RunsOfItemsGoOutAtTheNextEvent) {
  test::StringStream out;
  Transcript transcript(out);
  ScreenModel screen(&transcript);
  screen.write("Next pilot ");
  screen.write("is X");
  screen.clear();
  EXPECT_EQ(out.text, "Next pilot is X\f");
  screen.write("ab");
  screen.write("cd");
  screen.eraseBack();
  screen.write("e");
  screen.present();
  EXPECT_EQ(out.text, "Next pilot is X\fabce");
  screen.write(std::string(79, 'w'));
  screen.write("yz");
  screen.finish();
  EXPECT_EQ(out.text, "Next pilot is X\fabce" + std::string(76, 'w') + "\n" + std::string(3, 'w') + "yz\n");
  EXPECT_EQ(out.writes, 3);
}

// The program's own text over several lines reaches the transcript at
// once; an erasure still takes back what the last line holds, and no more.
TEST(Transcript, TextOverSeveralLinesGoesOutAtOnce) {
  for (const auto medium : {Transcript::Medium::Paper, Transcript::Medium::DumbTerminal}) {
    test::StringStream out;
    Transcript transcript(out, medium);
    ScreenModel screen(&transcript);
    screen.writeAscii("Unit Losses = ");
    screen.writeAscii(" 51 ");
    screen.newLine();
    screen.newLine();
    screen.writeAscii("? ");
    screen.put('n');
    screen.writeAscii("ab");
    screen.eraseBack();
    screen.eraseBack();
    screen.eraseBack();
    screen.eraseBack();
    screen.eraseBack();  // "? " is taken back too, but nothing before the line
    screen.eraseBack();
    EXPECT_EQ(out.writes, 0);
    screen.finish();  // the line was begun: it is ended
    EXPECT_EQ(out.text, "Unit Losses =  51 \n\n\n");
    EXPECT_EQ(out.writes, 1);
  }
}

TEST(Transcript, AnErasureTakesBackOneWholeGlyph) {
  test::StringStream out;
  Transcript transcript(out);
  ScreenModel screen(&transcript);
  screen.write("ab\xc9\xc4");  // a, b, then two glyphs of three UTF-8 bytes each
  screen.eraseBack();
  EXPECT_EQ(screen.cursorColumn(), 3);
  screen.put('c');
  screen.eraseBack();
  screen.eraseBack();
  screen.eraseBack();
  screen.put(0x81);  // two UTF-8 bytes
  screen.newLine();
  screen.eraseBack();  // back over the line break: nothing to take back on the new line
  screen.finish();
  EXPECT_EQ(out.text, "aü\n");
}

// A terminal that cannot draw still shows each erasure: the line shows
// what the program takes. What is not written out yet is taken back.
TEST(Transcript, OnADumbTerminalAnErasureGoesBackBlankBack) {
  test::StringStream out;
  Transcript transcript(out, Transcript::Medium::DumbTerminal);
  ScreenModel screen(&transcript);
  screen.write("? abc");
  screen.present();
  screen.eraseBack();
  screen.eraseBack();
  screen.eraseBack();
  screen.write("s");
  screen.present();
  EXPECT_EQ(out.text, "? abc\b \b\b \b\b \bs");
  out.text.clear();
  screen.write("tu");
  screen.eraseBack();  // not written out yet: taken back
  screen.newLine();
  screen.eraseBack();  // nothing of the new line to erase
  screen.finish();
  EXPECT_EQ(out.text, "t\n");
}

// In an 8-bit set each glyph is its own byte, whatever its value.
TEST(Transcript, GlyphsOfADumbTerminalInItsCharacterSet) {
  const TerminalGlyphs latin1([](std::string_view utf8) {
    return utf8 == "¼" ? std::string("\xbc") : utf8 == "ü" ? std::string("\xfc") : std::string();
  });
  test::StringStream out;
  Transcript transcript(out, Transcript::Medium::DumbTerminal, latin1);
  ScreenModel screen(&transcript);
  screen.write("J\x81\xac\xc4");
  screen.eraseBack();
  screen.eraseBack();  // the byte 0xbc, not part of a UTF-8 character
  screen.present();
  screen.eraseBack();
  screen.finish();
  EXPECT_EQ(out.text, "J\xfc\b \b\n");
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

// The terminal's glyphs pass the rule of outside text: none of the code
// page's glyphs is a control, a format control or a separator, so UTF-8
// shows each one as the table has it.
TEST(CodePage, EveryGlyphShowsAsText) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto glyph = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(printableText(cp437Glyph(glyph)), cp437Glyph(glyph)) << byte;
    EXPECT_EQ(TerminalGlyphs::utf8().glyph(glyph), cp437Glyph(glyph)) << byte;
  }
}

}  // namespace
}  // namespace rr
