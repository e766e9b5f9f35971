#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "console/screen_model.h"
#include "console/terminal_renderer.h"
#include "support/fakes.h"
#include "support/screen_text.h"

namespace rr {
namespace {

using test::show;
using test::StringStream;

// A small xterm-like terminal that runs the renderer's bytes: the sequences
// that the renderer may send, nothing else. Any other control byte, or a
// scroll, is a test failure.
class MiniTerminal {
 public:
  MiniTerminal(int rows, int columns)
      : rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), " ") {}

  void run(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      if (byte == 0x1b) {
        i = sequence(bytes, i);
      } else if (byte == '\r') {
        column_ = 0, wrapPending_ = false, ++i;
      } else if (byte == '\n') {
        lineFeed(), ++i;
      } else if (byte == '\b') {
        if (column_ > 0) --column_;
        wrapPending_ = false, ++i;
      } else if (byte == '\a') {
        ++bells, ++i;
      } else if (byte < 32 || byte == 127) {
        ADD_FAILURE() << "raw control byte " << int(byte) << " reached the terminal";
        ++i;
      } else {
        std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        glyph(bytes.substr(i, length));
        i += length;
      }
    }
  }

  std::string cell(int row, int column) const { return cells_[index(row, column)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursorVisible = true;
  bool scrolled = false;
  int bells = 0;

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }

  void glyph(const std::string& text) {
    if (wrapPending_) {
      column_ = 0, wrapPending_ = false;
      lineFeed();
    }
    cells_[index(row_, column_)] = text;
    if (column_ + 1 == columns_) {
      wrapPending_ = true;
    } else {
      ++column_;
    }
  }

  void lineFeed() {
    if (row_ + 1 == rows_) {
      scrolled = true;
    } else {
      ++row_;
    }
  }

  std::size_t sequence(const std::string& bytes, std::size_t at) {
    EXPECT_LT(at + 1, bytes.size());
    EXPECT_EQ(bytes[at + 1], '[') << "only CSI sequences are sent";
    std::size_t i = at + 2;
    bool question = false;
    if (i < bytes.size() && bytes[i] == '?') question = true, ++i;
    std::vector<int> numbers(1, -1);
    while (i < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';')) {
      if (bytes[i] == ';') {
        numbers.push_back(-1);
      } else {
        numbers.back() = std::max(numbers.back(), 0) * 10 + (bytes[i] - '0');
      }
      ++i;
    }
    const char final = bytes[i];
    const auto parameter = [&](std::size_t n, int fallback) {
      return n < numbers.size() && numbers[n] > 0 ? numbers[n] : fallback;
    };
    wrapPending_ = wrapPending_ && (final == 'm' || final == 'h' || final == 'l');
    switch (final) {
      case 'H':
        row_ = std::min(parameter(0, 1), rows_) - 1;
        column_ = std::min(parameter(1, 1), columns_) - 1;
        EXPECT_LE(parameter(0, 1), rows_) << "CUP beyond the last line";
        EXPECT_LE(parameter(1, 1), columns_) << "CUP beyond the last column";
        break;
      case 'C': column_ = std::min(column_ + parameter(0, 1), columns_ - 1); break;
      case 'D': column_ = std::max(column_ - parameter(0, 1), 0); break;
      case 'K':
        for (int c = column_; c < columns_; ++c) cells_[index(row_, c)] = " ";
        break;
      case 'J':
        EXPECT_EQ(parameter(0, 0), 2);
        std::fill(cells_.begin(), cells_.end(), " ");
        break;
      case 'm': break;
      case 'h':
      case 'l':
        EXPECT_TRUE(question);
        EXPECT_EQ(parameter(0, 0), 25);
        cursorVisible = final == 'h';
        break;
      default: ADD_FAILURE() << "unknown sequence ending in " << final;
    }
    return i + 1;
  }

  int rows_;
  int columns_;
  std::vector<std::string> cells_;
  int row_ = 0;
  int column_ = 0;
  bool wrapPending_ = false;
};

std::string expectedGlyph(std::uint8_t byte, bool utf8) {
  const std::string glyph(cp437Glyph(byte));
  return utf8 || glyph.size() == 1 ? glyph : "?";
}

// The terminal's row as text, trailing blanks cut.
std::string terminalRow(const MiniTerminal& terminal, int row, int columns) {
  std::string text;
  for (int column = 0; column < columns; ++column) text += terminal.cell(row, column);
  return text.erase(text.find_last_not_of(' ') + 1);
}

// Checks that the terminal shows the part of the model in view, with its
// cursor; a window too small for the text area shows the part around the
// cursor and a notice on its last line.
void expectSame(const MiniTerminal& terminal, const ScreenModel& model, const TerminalRenderer& renderer,
                int rows, int columns, bool utf8) {
  const bool cut = rows < ScreenModel::kTextRows || columns < ScreenModel::kColumns;
  const int shownRows = std::min(rows, ScreenModel::kRows);
  const bool notice = cut && shownRows >= 2;
  const int viewRows = notice ? shownRows - 1 : shownRows;
  const int viewColumns = std::min(columns, ScreenModel::kColumns);
  const int top = renderer.viewTop();
  const int left = renderer.viewLeft();
  ASSERT_TRUE(cut || (top == 0 && left == 0));
  ASSERT_TRUE(top >= 0 && top + viewRows <= ScreenModel::kRows) << top;
  ASSERT_TRUE(left >= 0 && left + viewColumns <= ScreenModel::kColumns) << left;
  for (int row = 0; row < viewRows; ++row) {
    for (int column = 0; column < viewColumns; ++column) {
      ASSERT_EQ(terminal.cell(row, column), expectedGlyph(model.cell(top + row, left + column), utf8))
          << "row " << row << " column " << column;
    }
  }
  if (notice) {
    const std::string text =
        "window " + std::to_string(columns) + "x" + std::to_string(rows) + ": 80x25 needed";
    EXPECT_EQ(terminalRow(terminal, shownRows - 1, viewColumns),
              text.substr(0, static_cast<std::size_t>(viewColumns)));
  }
  // The cursor is always in view.
  EXPECT_TRUE(terminal.cursorVisible);
  EXPECT_EQ(terminal.row(), model.cursorRow() - top);
  EXPECT_EQ(terminal.column(), model.cursorColumn() - left);
  EXPECT_FALSE(terminal.scrolled);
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

TEST_F(RenderedScreen, FinishPutsTheCursorBelowTheTextArea) {
  renderer.resize(40, 100);
  drawn("Hit RETURN for next Pilot\n? ");
  model.finish();
  EXPECT_EQ(out.text, "\x1b[25H");
}

TEST_F(RenderedScreen, FinishOnAShortTerminalMakesALine) {
  renderer.resize(24, 80);  // the text area fits, the line below it does not
  drawn("x");
  model.finish();
  EXPECT_EQ(out.text, "\x1b[24H\r\n");
}

TEST_F(RenderedScreen, RepaintAllDrawsEverythingAgain) {
  drawn("ab\ncd");
  renderer.repaintAll();
  EXPECT_EQ(refreshed(), "\x1b[m\x1b[H\x1b[2Jab\r\ncd");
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

// Random screens on terminals of several sizes: after every refresh the
// terminal shows the part of the model in view, never scrolls, never gets
// a raw control byte, and the cursor is where the model's is.
TEST(TerminalRenderer, RandomScreensOnTerminalsOfEverySize) {
  const std::pair<int, int> sizes[] = {{25, 80}, {30, 120}, {24, 80}, {10, 40}, {5, 12},
                                       {1, 1},   {25, 79},  {2, 80},  {40, 60}, {23, 100}};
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
  expected.insert(expected.end(), {"Hit RETURN for next Pilot", "?", "window 60x15: 80x25 needed"});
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
  EXPECT_EQ(terminalRow(window.terminal, 14, 60), "window 60x15: 80x25 needed");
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
  EXPECT_EQ(terminalRow(window.terminal, 9, 30), "window 30x10: 80x25 needed");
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
