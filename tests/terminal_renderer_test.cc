#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/screen_model.h"
#include "console/terminal_renderer.h"
#include "support/fakes.h"
#include "support/mini_terminal.h"
#include "support/screen_text.h"

namespace rr {
namespace {

using test::MiniTerminal;
using test::show;
using test::StringStream;
using test::terminalRow;

// Checks that the terminal shows the part of the model in view, with its
// cursor; a window too small for the text area shows the part around the
// cursor and a notice on its last line.
void expectSame(const MiniTerminal& terminal, const ScreenModel& model, const TerminalRenderer& renderer,
                int rows, int columns, bool utf8) {
  EXPECT_EQ(differenceFrom(terminal, model, renderer, rows, columns, utf8), "");
}

// A screen model drawn by the renderer onto a UTF-8 terminal of 80x25.
class RenderedScreen : public testing::Test {
 protected:
  // Shows the bytes and refreshes; what that sent is forgotten.
  void drawn(std::string_view bytes) {
    show(model, bytes);
    model.present();
    out.text.clear();
  }
  // Refreshes; gives what that sent.
  std::string refreshed() {
    out.text.clear();
    model.present();
    return out.text;
  }

  StringStream out;
  TerminalRenderer renderer{out};
  ScreenModel model{&renderer};
};

TEST_F(RenderedScreen, FirstRefreshClearsAndDraws) {
  show(model, "Hi");
  EXPECT_EQ(refreshed(), "\x1b[m\x1b[H\x1b[2JHi");
  EXPECT_EQ(out.writes, 1);
}

TEST_F(RenderedScreen, TypingOneCharacterSendsOneByte) {
  drawn("Do you wish to print his stats (y/n)? ");
  model.put('y');
  EXPECT_EQ(refreshed(), "y");
  model.eraseBack();
  EXPECT_EQ(refreshed(), "\b \b");
}

TEST_F(RenderedScreen, NothingChangedWritesNothing) {
  drawn("abc");
  const int writes = out.writes;
  model.present();
  model.present();
  EXPECT_EQ(out.writes, writes);
}

TEST_F(RenderedScreen, SendsOnlyTheCellsThatChanged) {
  drawn("Hello World");
  model.put(11);                              // home
  for (int i = 0; i < 7; ++i) model.put(28);  // right
  model.put('x');
  // Back four cells from the end of the text, one glyph; the cursor stays.
  EXPECT_EQ(refreshed(), "\x1b[4Dx");
}

TEST_F(RenderedScreen, AShortGapIsSentAgainRatherThanJumpedOver) {
  drawn("abcdef");
  model.put(11);
  model.put('X');
  model.put(28);
  model.put('Y');
  EXPECT_EQ(refreshed(), "\rXbY");
}

TEST_F(RenderedScreen, ARowThatEmptiesIsErased) {
  drawn("Next pilot is Arthur Pemberley\n");
  model.clear();
  show(model, "Next pilot is Kurt");
  EXPECT_EQ(refreshed(), "\x1b[1;15HKurt\x1b[K");
}

TEST_F(RenderedScreen, ControlGlyphsAndBell) {
  show(model, "Esc\x1bName\x01");
  model.put(0x82);
  model.put(0);
  model.put(0xC4);
  model.put(7);
  EXPECT_EQ(refreshed(), "\x1b[m\x1b[H\x1b[2JEsc←Name☺é ─\a");
}

TEST_F(RenderedScreen, ByteTwelveClearsTheModelNotTheTerminal) {
  show(model, "Next pilot is Bad\x0cName");
  const std::string sent = refreshed();
  EXPECT_EQ(sent, "\x1b[m\x1b[H\x1b[2JName");
  EXPECT_EQ(sent.find('\f'), std::string::npos);
}

// What follows the run (the closing line, the shell's prompt) comes just
// below the last text, so that the whole last screen stays in the window.
TEST_F(RenderedScreen, FinishPutsTheCursorJustBelowTheLastText) {
  const struct {
    const char* name;
    int rows;
    std::string text;
    std::string sent;
  } cases[] = {
      {"after the last answer", 25, "Next pilot is X\nDo you wish to print his stats (y/n)? n\n", ""},
      {"after the error stop", 25, "Name\n\nError 5  at pgm-ctr: 31 ", "\r\n"},
      {"on a tall window", 40, "Hit RETURN for next Pilot\n? ", "\r\n"},
      {"the cursor moved up", 25, "a\nb\nc\x1e\x1e", "\x1b[4H"},
      {"text on the 24th line", 25, std::string(23, '\n') + "? ", "\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    renderer.resize(c.rows, 80);
    model.clear();
    drawn(c.text);
    model.finish();
    EXPECT_EQ(out.text, c.sent);
  }
}

TEST(TerminalRenderer, FinishScrollsOnlyWhenTheTextReachesTheLastLine) {
  for (const int lastLine : {1, 23}) {
    SCOPED_TRACE("text down to line " + std::to_string(lastLine + 1) + " of 24");
    StringStream out;
    TerminalRenderer renderer(out);
    renderer.resize(24, 80);  // the text area fits, the line below it does not
    ScreenModel model(&renderer);
    MiniTerminal terminal(24, 80);
    show(model, std::string(static_cast<std::size_t>(lastLine), '\n') + "? ");
    model.finish();
    terminal.run(out.text);
    EXPECT_EQ(terminal.scrolled, lastLine == 23);
    EXPECT_EQ(terminal.row(), std::min(lastLine + 1, 23));
    EXPECT_EQ(terminal.column(), 0);
  }
}

TEST_F(RenderedScreen, RepaintAllDrawsEverythingAgain) {
  drawn("ab\ncd");
  renderer.repaintAll();
  EXPECT_EQ(refreshed(), "\x1b[m\x1b[H\x1b[2Jab\r\ncd");
}

// Ctrl-Z, then fg: whatever the shell did meanwhile (here it hid the
// cursor and wrote a prompt), the repaint shows the screen and its cursor.
TEST_F(RenderedScreen, TheRepaintAfterASuspendShowsTheCursorAgain) {
  MiniTerminal terminal(25, 80);
  show(model, "Hit RETURN for next Pilot\n? ");
  model.present();
  terminal.run(out.text);
  out.text.clear();
  renderer.leave(model);
  terminal.run(out.text + "$ tput civis\r\n\x1b[?25l$ fg\r\n");
  terminal.scrolled = false;  // the shell's lines may scroll; the program's never do
  renderer.repaintAll();
  terminal.run(refreshed());
  expectSame(terminal, model, renderer, 25, 80, true);
  EXPECT_TRUE(terminal.cursorVisible);
}

TEST(TerminalRenderer, QuestionMarksWhenAscii) {
  StringStream out;
  TerminalRenderer renderer(out, TerminalGlyphs::ascii());
  ScreenModel model(&renderer);
  show(model, "A\x1b");
  model.put(0x82);
  model.put(255);
  model.put('z');
  model.present();
  EXPECT_EQ(out.text, "\x1b[m\x1b[H\x1b[2JA?? z");
}

// An 8-bit set: its own byte for each glyph it has, "?" for the rest; two
// glyphs it lacks look alike and are not sent again.
TEST(TerminalRenderer, GlyphsInAnEightBitSet) {
  const TerminalGlyphs latin1([](std::string_view utf8) {
    return utf8 == "ü" ? std::string("\xfc") : utf8 == "é" ? std::string("\xe9") : std::string();
  });
  StringStream out;
  TerminalRenderer renderer(out, latin1);
  ScreenModel model(&renderer);
  show(model, "J\x81rgen \x82\xc4\xc9");
  model.present();
  EXPECT_EQ(out.text, "\x1b[m\x1b[H\x1b[2JJ\xfcrgen \xe9??");
  out.text.clear();
  model.put(0x1d);
  model.put(0x1d);
  model.put(0xc9);  // over the box piece: both are a "?"
  model.present();
  EXPECT_EQ(out.text, "\b");  // only the cursor moves
}

TEST(TerminalRenderer, ALineEndIsSentOnceWhenTheTerminalAddsTheReturn) {
  for (const bool returns : {false, true}) {
    SCOPED_TRACE(returns ? "the terminal returns at a line feed" : "the terminal only feeds the line");
    StringStream out;
    TerminalRenderer renderer(out);
    renderer.setLineFeedReturns(returns);
    ScreenModel model(&renderer);
    show(model, "ab\ncd");
    model.present();
    EXPECT_EQ(out.text, std::string("\x1b[m\x1b[H\x1b[2Jab") + (returns ? "\n" : "\r\n") + "cd");
  }
}

// Random screens on terminals of several sizes: after every refresh the
// terminal shows the part of the model in view, never scrolls, never gets
// a raw control byte, and the cursor is where the model's is.
TEST(TerminalRenderer, RandomScreensOnTerminalsOfEverySize) {
  const std::pair<int, int> sizes[] = {{25, 80}, {30, 120}, {24, 80}, {10, 40}, {5, 12},
                                       {1, 1},   {25, 79},  {2, 80},  {40, 60}, {23, 100}};
  for (const bool utf8 : {true, false}) {
    for (const auto& [rows, columns] : sizes) {
      const bool returns = (rows + columns) % 2 == 0;  // both kinds of line feed, over the sizes
      SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(columns) + (utf8 ? " utf8" : " ascii") +
                   (returns ? " ONLCR" : ""));
      std::mt19937 random(static_cast<unsigned>(rows * 1000 + columns));
      StringStream out;
      TerminalRenderer renderer(out, utf8 ? TerminalGlyphs::utf8() : TerminalGlyphs::ascii());
      renderer.resize(rows, columns);
      renderer.setLineFeedReturns(returns);
      ScreenModel model(&renderer);
      MiniTerminal terminal(rows, columns, returns);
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
        expectSame(terminal, model, renderer, rows, columns, utf8);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

}  // namespace
}  // namespace rr

namespace rr {
namespace {

// A window of the given size on the last pilot's screen: 22 lines, then
// the wait for Enter on the 24th, drawn once.
struct WindowOnTheWait {
  WindowOnTheWait(int rows, int columns, int terminalRows, int terminalColumns)
      : terminal(terminalRows, terminalColumns) {
    renderer.resize(rows, columns);
    for (int line = 1; line <= 22; ++line) show(model, "line " + std::to_string(line) + "\n");
    show(model, "Hit RETURN for next Pilot\n? ");
    draw();
  }
  WindowOnTheWait(int rows, int columns) : WindowOnTheWait(rows, columns, rows, columns) {}

  // Presents the model and runs what was sent on the terminal.
  void draw(bool finish = false) {
    out.text.clear();
    finish ? model.finish() : model.present();
    terminal.run(out.text);
    EXPECT_EQ(terminal.problems, std::vector<std::string>{});
  }

  StringStream out;
  TerminalRenderer renderer{out};
  ScreenModel model{&renderer};
  MiniTerminal terminal;
};

std::vector<std::string> terminalRows(const MiniTerminal& terminal, int rows, int columns) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(rows));
  for (int row = 0; row < rows; ++row) texts.push_back(terminalRow(terminal, row, columns));
  return texts;
}

TEST(TerminalRenderer, ASmallWindowFollowsTheCursorAndSaysItIsCut) {
  WindowOnTheWait window(15, 60);
  std::vector<std::string> expected;
  for (int line = 11; line <= 22; ++line) expected.push_back("line " + std::to_string(line));
  expected.insert(expected.end(), {"Hit RETURN for next Pilot", "?", "window 60x15: 80x24 needed"});
  EXPECT_EQ(terminalRows(window.terminal, 15, 60), expected);
  EXPECT_EQ(window.terminal.row(), 13);
  EXPECT_EQ(window.terminal.column(), 2);
  // A screen clear brings the view back to the top, where the next pilot's
  // name and question are.
  window.model.clear();
  show(window.model, "Next pilot is Kurt\nDo you wish to print his stats (y/n)? y");
  window.draw();
  EXPECT_EQ(terminalRow(window.terminal, 0, 60), "Next pilot is Kurt");
  EXPECT_EQ(terminalRow(window.terminal, 1, 60), "Do you wish to print his stats (y/n)? y");
  EXPECT_EQ(terminalRow(window.terminal, 2, 60), "");
  EXPECT_EQ(terminalRow(window.terminal, 14, 60), "window 60x15: 80x24 needed");
  EXPECT_FALSE(window.terminal.scrolled);
}

TEST(TerminalRenderer, ANarrowWindowFollowsTheCursorAcross) {
  WindowOnTheWait window(10, 30);
  window.model.clear();
  const std::string line = "What is file name for output? careers/out.txt";
  show(window.model, line);
  window.draw();
  // The last 29 characters, and the cursor after them.
  EXPECT_EQ(window.renderer.viewLeft(), static_cast<int>(line.size()) - 29);
  EXPECT_EQ(terminalRow(window.terminal, 0, 30), line.substr(line.size() - 29));
  EXPECT_EQ(window.terminal.column(), 29);
  EXPECT_EQ(terminalRow(window.terminal, 9, 30), "window 30x10: 80x24 needed");
}

TEST(TerminalRenderer, GrowingBackBringsTheWholeScreen) {
  WindowOnTheWait window(15, 60, 25, 80);  // a terminal grows around what it shows
  window.renderer.resize(25, 80);
  window.draw();
  EXPECT_EQ(window.renderer.viewTop(), 0);
  for (int row = 0; row < ScreenModel::kRows; ++row) {
    EXPECT_EQ(terminalRow(window.terminal, row, 80), test::shownRow(window.model, row)) << "row " << row;
  }
  EXPECT_EQ(window.terminal.row(), 23);
}

TEST(TerminalRenderer, FinishInASmallWindowGivesTheNoticesLineToTheShell) {
  WindowOnTheWait window(15, 60);
  window.draw(true);
  EXPECT_EQ(terminalRow(window.terminal, 13, 60), "?");
  EXPECT_EQ(terminalRow(window.terminal, 14, 60), "");
  EXPECT_EQ(window.terminal.row(), 14);
  EXPECT_EQ(window.terminal.column(), 0);
  EXPECT_TRUE(window.terminal.cursorVisible);
}

}  // namespace
}  // namespace rr
