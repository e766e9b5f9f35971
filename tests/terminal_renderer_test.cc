#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/screen_model.h"
#include "console/terminal_renderer.h"
#include "support/fakes.h"
#include "support/mini_terminal.h"

namespace rr {
namespace {

using test::MiniTerminal;
using test::StringStream;

// Checks that the terminal shows what fits of the model, with its cursor.
void expectSame(const MiniTerminal& terminal, const ScreenModel& model, int rows, int columns, bool utf8) {
  EXPECT_EQ(differenceFrom(terminal, model, rows, columns, utf8), "");
}

void show(ScreenModel& model, std::string_view text) {
  for (const char c : text) model.put(static_cast<std::uint8_t>(c));
}

TEST(TerminalRenderer, FirstRefreshClearsAndDraws) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "Hi");
  model.present();
  EXPECT_EQ(out.text, "\x1b[m\x1b[H\x1b[2JHi");
  EXPECT_EQ(out.writes, 1);
}

TEST(TerminalRenderer, TypingOneCharacterSendsOneByte) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "Do you wish to print his stats (y/n)? ");
  model.present();
  out.text.clear();
  model.put('y');
  model.present();
  EXPECT_EQ(out.text, "y");
  out.text.clear();
  model.eraseBack();
  model.present();
  EXPECT_EQ(out.text, "\b \b");
}

TEST(TerminalRenderer, NothingChangedWritesNothing) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "abc");
  model.present();
  const int writes = out.writes;
  model.present();
  model.present();
  EXPECT_EQ(out.writes, writes);
}

TEST(TerminalRenderer, SendsOnlyTheCellsThatChanged) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "Hello World");
  model.present();
  out.text.clear();
  model.put(11);                              // home
  for (int i = 0; i < 7; ++i) model.put(28);  // right
  model.put('x');
  model.present();
  // Back four cells from the end of the text, one glyph; the cursor stays.
  EXPECT_EQ(out.text, "\x1b[4Dx");
}

TEST(TerminalRenderer, AShortGapIsSentAgainRatherThanJumpedOver) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "abcdef");
  model.present();
  out.text.clear();
  model.put(11);
  model.put('X');
  model.put(28);
  model.put('Y');
  model.present();
  EXPECT_EQ(out.text, "\rXbY");
}

TEST(TerminalRenderer, ARowThatEmptiesIsErased) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "Next pilot is Arthur Pemberley\n");
  model.present();
  out.text.clear();
  model.clear();
  show(model, "Next pilot is Kurt");
  model.present();
  EXPECT_EQ(out.text, "\x1b[1;15HKurt\x1b[K");
}

TEST(TerminalRenderer, ControlGlyphsAndBell) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "Esc\x1bName\x01");
  model.put(0x82);
  model.put(0);
  model.put(0xC4);
  model.put(7);
  model.present();
  EXPECT_EQ(out.text, "\x1b[m\x1b[H\x1b[2JEsc←Name☺é ─\a");
}

TEST(TerminalRenderer, ByteTwelveClearsTheModelNotTheTerminal) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "Next pilot is Bad\x0cName");
  model.present();
  EXPECT_EQ(out.text, "\x1b[m\x1b[H\x1b[2JName");
  EXPECT_EQ(out.text.find('\f'), std::string::npos);
}

TEST(TerminalRenderer, QuestionMarksWhenNotUtf8) {
  StringStream out;
  TerminalRenderer renderer(out, false);
  ScreenModel model(&renderer);
  show(model, "A\x1b");
  model.put(0x82);
  model.put(255);
  model.put('z');
  model.present();
  EXPECT_EQ(out.text, "\x1b[m\x1b[H\x1b[2JA?? z");
}

TEST(TerminalRenderer, UtfEightLocaleNames) {
  EXPECT_TRUE(isUtf8Locale("", "", "en_GB.UTF-8"));
  EXPECT_TRUE(isUtf8Locale("", "C.utf8", ""));
  EXPECT_TRUE(isUtf8Locale("de_DE.UTF-8", "C", "C"));
  EXPECT_FALSE(isUtf8Locale("C", "en_US.UTF-8", "en_US.UTF-8"));
  EXPECT_FALSE(isUtf8Locale("", "", ""));
  EXPECT_FALSE(isUtf8Locale("", "", "POSIX"));
  EXPECT_FALSE(isUtf8Locale("", "", "en_US.ISO-8859-1"));
}

TEST(TerminalRenderer, FinishPutsTheCursorBelowTheTextArea) {
  StringStream out;
  TerminalRenderer renderer(out);
  renderer.resize(40, 100);
  ScreenModel model(&renderer);
  show(model, "Hit RETURN for next Pilot\n? ");
  model.present();
  out.text.clear();
  model.finish();
  EXPECT_EQ(out.text, "\x1b[25H");
}

TEST(TerminalRenderer, FinishOnAShortTerminalMakesALine) {
  StringStream out;
  TerminalRenderer renderer(out);
  renderer.resize(20, 80);
  ScreenModel model(&renderer);
  show(model, "x");
  model.present();
  out.text.clear();
  model.finish();
  EXPECT_EQ(out.text, "\x1b[20H\r\n");
}

TEST(TerminalRenderer, RepaintAllDrawsEverythingAgain) {
  StringStream out;
  TerminalRenderer renderer(out);
  ScreenModel model(&renderer);
  show(model, "ab\ncd");
  model.present();
  out.text.clear();
  renderer.repaintAll();
  model.present();
  EXPECT_EQ(out.text, "\x1b[m\x1b[H\x1b[2Jab\r\ncd");
}

// Random screens on terminals of several sizes: after every refresh the
// terminal shows what fits of the model, never scrolls, never gets a raw
// control byte, and the cursor is where the model's is.
TEST(TerminalRenderer, RandomScreensOnTerminalsOfEverySize) {
  const std::pair<int, int> sizes[] = {{25, 80}, {30, 120}, {24, 80}, {10, 40}, {5, 12}, {1, 1}, {25, 79}};
  for (const bool utf8 : {true, false}) {
    for (const auto& [rows, columns] : sizes) {
      SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(columns) + (utf8 ? " utf8" : " ascii"));
      std::mt19937 random(static_cast<unsigned>(rows * 1000 + columns));
      StringStream out;
      TerminalRenderer renderer(out, utf8);
      renderer.resize(rows, columns);
      ScreenModel model(&renderer);
      MiniTerminal terminal(rows, columns);
      for (int step = 0; step < 150; ++step) {
        const int kind = static_cast<int>(random() % 10);
        const int count = static_cast<int>(random() % 120);
        for (int i = 0; i < count; ++i) {
          if (kind == 0) {
            model.put(static_cast<std::uint8_t>(random() % 256));
          } else if (kind == 1) {
            model.eraseBack();
          } else {
            model.put(
                static_cast<std::uint8_t>(random() % 3 == 0 ? 'A' + random() % 26 : ' ' + random() % 95));
          }
        }
        if (random() % 17 == 0) model.put(12);
        if (random() % 5 == 0) model.newLine();
        out.text.clear();
        model.present();
        terminal.run(out.text);
        expectSame(terminal, model, rows, columns, utf8);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace rr
