#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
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
  void text(std::span<const AsciiText> lines) override { lineBreaks += static_cast<int>(lines.size()) - 1; }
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

// What a display is told, in order: each glyph's byte, '|' for a line
// break, '#' for a clear, '!' for a bell. Runs of the program's own text
// must be printable ASCII, and no byte of a run of glyphs may be one that
// acts.
class EventSink : public DisplaySink {
 public:
  void text(std::span<const AsciiText> lines) override {
    for (std::size_t line = 0; line < lines.size(); ++line) {
      if (line > 0) events += '|';
      for (const char byte : lines[line].view())
        EXPECT_TRUE(byte >= ' ' && byte <= '~') << "byte " << int(byte) << " in a run";
      events += lines[line].view();
    }
  }
  void glyphs(std::string_view bytes) override {
    for (const char byte : bytes)
      EXPECT_EQ(std::string_view("\a\t\n\v\f\r\x1c\x1d\x1e\x1f").find(byte), std::string_view::npos)
          << "byte " << int(byte) << " in a run of glyphs";
    events += bytes;
  }
  void cleared() override { events += '#'; }
  void bell() override { events += '!'; }
  std::string events;
};

// Two screens written the same text two ways, presented: the same cells,
// the same cursor and the same display events.
void expectTheSame(ScreenModel& whole, const EventSink& atOnce, ScreenModel& oneByOne,
                   const EventSink& byByte) {
  oneByOne.present();
  whole.present();
  EXPECT_EQ(shownRows(whole), shownRows(oneByOne));
  EXPECT_EQ(whole.cursorRow(), oneByOne.cursorRow());
  EXPECT_EQ(whole.cursorColumn(), oneByOne.cursorColumn());
  EXPECT_EQ(atOnce.events, byByte.events);
}

// Writing a text at once leaves the screen and tells the display exactly
// what writing it byte by byte does: runs cut at the line's end, control
// bytes acting wherever they fall.
TEST(ScreenModel, WritingATextIsWritingItsBytes) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"every byte", everyByte + everyByte},
      {"a run past the line's end", std::string(79, 'a') + "bc" + std::string(200, 'd')},
      {"runs ending on the last column", std::string(80, 'e') + "\r" + std::string(160, 'f') + "\n"},
      {"scrolling runs",
       [] {
         std::string lines;
         for (int line = 0; line < 30; ++line) lines += "pilot " + std::to_string(line) + "\t|\n";
         return lines;
       }()},
      {"cursor moves inside a run", std::string(78, 'g') + "\x1c\x1c\x1chi\x1d\x1e\x1fj\x0bk\a\fl"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    EventSink byByte;
    ScreenModel oneByOne(&byByte);
    show(oneByOne, std::string(3, 'x'));  // not at the line's start
    show(oneByOne, bytes);
    EventSink atOnce;
    ScreenModel whole(&atOnce);
    whole.write(std::string(3, 'x'));
    whole.write(bytes);
    // The display hears of the last run before the next event at the latest.
    expectTheSame(whole, atOnce, oneByOne, byByte);
  }
}

// A byte that is not printable ASCII, at any place of an item of any short
// length, acts as it does alone.
TEST(ScreenModel, AShortItemWithOneOtherByteIsWritingItsBytes) {
  for (std::size_t length = 1; length <= 17; ++length) {
    for (std::size_t place = 0; place < length; ++place) {
      for (const char other : {'\0', '\x1f', '\x7f', '\x80', '\xff'}) {
        std::string item(length, '~');
        item[place] = other;
        SCOPED_TRACE(testing::Message() << "length " << length << ", place " << place << ", byte " << +other);
        EventSink byByte;
        ScreenModel oneByOne(&byByte);
        show(oneByOne, item);
        EventSink atOnce;
        ScreenModel whole(&atOnce);
        whole.write(item);
        expectTheSame(whole, atOnce, oneByOne, byByte);
      }
    }
  }
}

// The program's own text, written as it is, leaves the screen and tells
// the display what the same bytes written one by one do: at any column,
// past the line's end, over a scroll, and between the glyphs of a name.
TEST(ScreenModel, TheProgramsOwnTextIsWritingItsBytes) {
  const auto letters = [](std::size_t n, char letter) { return std::string(n, letter); };
  const struct {
    const char* name;
    std::vector<std::string> items;  // items alternate: own text, bytes from outside, own text ...
  } cases[] = {
      {"items on a line", {"Status: ", "", "DEAD", "", "   ", "", "Missions Flown: ", "", " 118 "}},
      {"an item up to the line's end", {letters(77, 'a'), "", "bcd", "", "e"}},
      {"an item past the line's end", {letters(70, 'a'), "", letters(200, 'b'), "", "c"}},
      {"items around a name", {"Next pilot is ", std::string("H\0ns\x81\x0d\x1c", 7), "", "x", "? "}},
      {"an empty item", {"", "", "a", "", ""}},
  };
  for (const auto& c : cases) {
    for (const int lines : {0, 22}) {  // from the top, and with the screen scrolling
      SCOPED_TRACE(testing::Message() << c.name << ", " << lines << " lines down");
      EventSink byByte;
      ScreenModel oneByOne(&byByte);
      EventSink asText;
      ScreenModel whole(&asText);
      for (int line = 0; line < lines; ++line) {
        show(oneByOne, "line\n");
        whole.writeAscii("line");
        whole.newLine();
      }
      for (std::size_t item = 0; item < c.items.size(); ++item) {
        show(oneByOne, c.items[item]);
        if (item % 2 == 0) {
          whole.writeAscii(AsciiText::vouched(c.items[item]));
        } else {
          whole.write(c.items[item]);
        }
      }
      EXPECT_EQ(whole.changedRows(), oneByOne.changedRows());
      expectTheSame(whole, asText, oneByOne, byByte);
    }
  }
}

// The rows changed since the display was last shown the screen, which a
// terminal's refresh looks at alone.
TEST(ScreenModel, MarksTheRowsItChangesUntilShown) {
  const auto rows = [](std::initializer_list<int> list) {
    std::uint32_t bits = 0;
    for (const int row : list) bits |= std::uint32_t{1} << row;
    return bits;
  };
  constexpr std::uint32_t kEveryRow = (std::uint32_t{1} << ScreenModel::kRows) - 1;
  ScreenModel screen;
  EXPECT_EQ(screen.changedRows(), 0U);
  screen.write("Next pilot");
  screen.newLine();
  screen.write("\x1f\x1fx");  // two rows down, then a character
  EXPECT_EQ(screen.changedRows(), rows({0, 3}));
  screen.present();
  EXPECT_EQ(screen.changedRows(), 0U);
  screen.write("\x1e\x1c\t");  // cursor moves change no cell; a tab's blanks do
  EXPECT_EQ(screen.changedRows(), rows({2}));
  screen.present();
  screen.eraseBack();
  EXPECT_EQ(screen.changedRows(), rows({2}));
  screen.finish();
  EXPECT_EQ(screen.changedRows(), 0U);
  screen.clear();
  EXPECT_EQ(screen.changedRows(), kEveryRow);
  screen.present();
  for (int line = 0; line < ScreenModel::kTextRows; ++line) screen.newLine();  // the last one scrolls
  EXPECT_EQ(screen.changedRows(), kEveryRow);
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

// What follows the run starts below every line of text and below the
// cursor. A cursor moved back to the start of a line that holds text (by a
// name's byte 29, say) stands on that text: what follows must not write
// over it.
TEST(ScreenModel, TheLineAfterTheTextIsBelowTextAndCursor) {
  const struct {
    const char* name;
    std::string text;
    int line;
  } cases[] = {
      {"an empty screen", "", 0},
      {"the cursor after text", "ab", 1},
      {"the cursor at the start of an empty line", "ab\n", 1},
      {"a carriage return, which starts a new line", "ab\r", 1},
      {"the cursor back at the start of a text line", "ab\x1d\x1d", 1},
      {"the cursor back at the start of the second text line", "ab\ncd\x1d\x1d", 2},
      {"the cursor above the text", "a\nb\nc\x1e\x1e", 3},
      {"the cursor back at the start of the 24th line's text", std::string(23, '\n') + "xy\x1d\x1d", 24},
      {"text on the 24th line", std::string(23, '\n') + "? ", 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenModel screen;
    show(screen, c.text);
    EXPECT_EQ(screen.lineAfterText(), c.line);
  }
}

}  // namespace
}  // namespace rr
