#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/screen_model.h"
#include "support/screen_text.h"

namespace rr {
namespace {

using test::show;
using test::shownRows;

class RecordingSink : public DisplaySink {
 public:
  void bell() override { ++bells; }
  void lineBreak() override { ++lineBreaks; }
  int bells = 0;
  int lineBreaks = 0;
};

TEST(ScreenModel, ScrollsTheTopTwentyFourLinesAndKeepsLine25Blank) {
  ScreenModel screen;
  for (int line = 1; line <= 30; ++line) {
    show(screen, "line " + std::to_string(line));
    screen.newLine();
  }
  const auto text = shownRows(screen);
  EXPECT_EQ(text[0], "line 8");
  EXPECT_EQ(text[22], "line 30");
  EXPECT_EQ(text[23], "");
  EXPECT_EQ(text[24], "");
  EXPECT_EQ(screen.cursorRow(), 23);
}

TEST(ScreenModel, WrapAfterColumn80OnTheLastLineScrolls) {
  ScreenModel screen;
  for (int line = 0; line < 23; ++line) screen.newLine();
  show(screen, std::string(80, 'a') + "b");
  const auto text = shownRows(screen);
  EXPECT_EQ(text[22], std::string(80, 'a'));
  EXPECT_EQ(text[23], "b");
  EXPECT_EQ(text[24], "");
}

TEST(ScreenModel, TabWritesBlanksToTheNextStop) {
  struct Case {
    int before;
    int after;
  };
  for (const Case c : {Case{0, 8}, Case{1, 8}, Case{7, 8}, Case{8, 16}, Case{16, 24}, Case{75, 0}}) {
    SCOPED_TRACE("tab after " + std::to_string(c.before) + " characters");
    ScreenModel screen;
    show(screen, std::string(static_cast<std::size_t>(c.before), 'x') + "\t");
    EXPECT_EQ(screen.cursorColumn(), c.after);
  }
}

TEST(ScreenModel, ControlBytesAct) {
  RecordingSink sink;
  ScreenModel screen(&sink);
  show(screen, "ab\acd");
  EXPECT_EQ(sink.bells, 1);
  EXPECT_EQ(shownRows(screen)[0], "abcd");

  show(screen, "\rx\ny");
  EXPECT_EQ(shownRows(screen)[1], "x");
  EXPECT_EQ(shownRows(screen)[2], "y");

  show(screen, "\x0bZ");  // home
  EXPECT_EQ(shownRows(screen)[0], "Zbcd");

  show(screen, "\x1c\x1cQ");  // right twice
  EXPECT_EQ(shownRows(screen)[0], "ZbcQ");
  show(screen, "\x1d\x1dR");  // left twice
  EXPECT_EQ(shownRows(screen)[0], "ZbRQ");
  show(screen, "\x1fS\x1eT");  // down, up
  EXPECT_EQ(shownRows(screen)[1], "x  S");
  EXPECT_EQ(shownRows(screen)[0], "ZbRQT");

  show(screen, "\f");
  EXPECT_EQ(shownRows(screen)[0], "");
  EXPECT_EQ(screen.cursorRow(), 0);
  EXPECT_EQ(screen.cursorColumn(), 0);
}

TEST(ScreenModel, EveryOtherByteIsACharacter) {
  ScreenModel screen;
  show(screen, std::string("\0\b\x1b\xff", 4));
  EXPECT_EQ(screen.cell(0, 0), 0);
  EXPECT_EQ(screen.cell(0, 1), 8);
  EXPECT_EQ(screen.cell(0, 2), 27);
  EXPECT_EQ(screen.cell(0, 3), 255);
  EXPECT_EQ(screen.cursorColumn(), 4);
}

TEST(ScreenModel, EraseBackGoesOverAWrap) {
  ScreenModel screen;
  show(screen, std::string(80, 'a'));
  EXPECT_EQ(screen.cursorRow(), 1);
  screen.eraseBack();
  EXPECT_EQ(screen.cursorRow(), 0);
  EXPECT_EQ(screen.cursorColumn(), 79);
  EXPECT_EQ(screen.cell(0, 79), ' ');
}

}  // namespace
}  // namespace rr
