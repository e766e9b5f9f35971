// The printer channel's bytes drawn as pages: the font that fits the page,
// where lines and pages break, and the glyphs drawn.
#include "windows/drawn_document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/printed_text.h"
#include "fake_page_printer.h"

namespace rr::test {
namespace {

using namespace std::string_literals;

// Letter at 300 dots an inch: a 45-dot font (10.8 points), its 80 columns
// of 27 dots centred in the 2400 dots across, 66 lines 45 dots apart.
constexpr int kLeft = 120;
constexpr int kSpacing = 45;

// The document's text of the bytes, their CR, LF and FF the report's own.
std::string documentText(const std::string& bytes) {
  PrintedText text;
  std::string out;
  for (const char byte : bytes) {
    const auto value = static_cast<std::uint8_t>(byte);
    if (byte == '\r' || byte == '\n' || byte == '\f') {
      text.addLayout(value, out);
    } else {
      text.add(value, out);
    }
  }
  text.finish();
  return out;
}

std::vector<std::vector<DrawnLine>> drawn(const std::string& bytes, FakePagePrinter& pages) {
  DrawnDocument document(pages);
  EXPECT_EQ(document.start("office", "roster-report"), 7);
  EXPECT_TRUE(document.add(documentText(bytes)));
  document.finish();
  EXPECT_FALSE(pages.outsideAPage);
  EXPECT_FALSE(pages.pageOpen);
  EXPECT_EQ(pages.ends, 1);
  return pages.pages;
}

std::vector<std::vector<DrawnLine>> drawn(const std::string& bytes) {
  FakePagePrinter pages;
  return drawn(bytes, pages);
}

DrawnLine at(int line, std::string text) { return {kLeft, line * kSpacing, std::move(text)}; }

std::string lines(int first, int last) {
  std::string text;
  for (int line = first; line <= last; ++line) text += "line " + std::to_string(line) + "\r\n";
  return text;
}

struct LayoutCase {
  const char* name;
  PageArea page;
  int extraDots;
  PageLayout expected;
};

// clang-format off
const LayoutCase kLayoutCases[] = {
    // 80 columns would take a 50-dot font; 66 lines allow 45.
    {"letter", {2400, 3000, 300}, 0, {45, 120, 45, 66}},
    // Across, the height decides: 36 dots, the columns centred.
    {"letter across", {3000, 2400, 300}, 0, {36, 660, 36, 66}},
    // A narrow page: the width decides, the lines spread over the height.
    {"narrow", {1200, 3000, 300}, 0, {25, 0, 45, 66}},
    // 66 lines would take a 15-dot (3.6 point) font: 6 points, 40 lines.
    {"short", {2400, 1000, 300}, 0, {25, 600, 25, 40}},
    // A font rounded wider than its size: made smaller until 80 columns fit.
    {"hinted", {1200, 3000, 300}, 2, {23, 0, 45, 66}},
};
// clang-format on

TEST(DrawnDocument, TheFontFits80ColumnsAnd66LinesWhereItCan) {
  for (const LayoutCase& c : kLayoutCases) {
    FakePagePrinter pages;
    pages.page = c.page;
    pages.extraDots = c.extraDots;
    DrawnDocument document(pages);
    ASSERT_EQ(document.start("office", "roster-report"), 7) << c.name;
    const PageLayout& layout = document.layout();
    EXPECT_EQ(layout.em, c.expected.em) << c.name;
    EXPECT_EQ(layout.left, c.expected.left) << c.name;
    EXPECT_EQ(layout.lineSpacing, c.expected.lineSpacing) << c.name;
    EXPECT_EQ(layout.linesPerPage, c.expected.linesPerPage) << c.name;
    EXPECT_EQ(pages.fonts.back(), c.expected.em) << c.name;
    EXPECT_EQ(pages.opened, "office") << c.name;
    EXPECT_EQ(pages.document, "roster-report") << c.name;
  }
}

TEST(DrawnDocument, EachSheetOnItsOwnPageFromItsFirstLineAndNoBlankPageAfterTheLast) {
  const auto pages = drawn("Stats for one\r\n\r\nend\r\n\f\r\nStats for two\r\n\f\r\n");
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], (std::vector<DrawnLine>{at(0, "Stats for one"), at(2, "end")}));
  EXPECT_EQ(pages[1], (std::vector<DrawnLine>{at(0, "Stats for two")}));
}

TEST(DrawnDocument, AFullPageBreaksAfterIts66thLine) {
  const auto pages = drawn(lines(1, 67));
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].size(), 66u);
  EXPECT_EQ(pages[0].back(), at(65, "line 66"));
  EXPECT_EQ(pages[1], (std::vector<DrawnLine>{at(0, "line 67")}));
}

TEST(DrawnDocument, APageStartsOnlyWhenSomethingIsDrawnOnIt) {
  // A full page, its form feed, and lines with nothing on them.
  EXPECT_EQ(drawn(lines(1, 66) + "\f\r\n").size(), 1u);
  EXPECT_EQ(drawn(lines(1, 66) + "\r\n\r\n").size(), 1u);
  EXPECT_EQ(drawn("\f\r\n\f\r\none\r\n").size(), 1u);
  EXPECT_TRUE(drawn("\f\r\n").empty());
}

TEST(DrawnDocument, BytesAreDrawnAsTheirCodePageGlyphs) {
  const std::string bytes = "J\x81rgen M\x84\xe1ig\x7f\x01 \x00x\r\n"s;
  EXPECT_EQ(drawn(bytes), (std::vector<std::vector<DrawnLine>>{{at(0, "Jürgen Mäßig⌂☺ x")}}));
}

TEST(DrawnDocument, ACarriageReturnDrawsOverTheLinesStart) {
  EXPECT_EQ(drawn("name\r____\r\nnext"),
            (std::vector<std::vector<DrawnLine>>{{at(0, "name"), at(0, "____"), at(1, "next")}}));
}

TEST(DrawnDocument, LinesHandedOverInPiecesAreDrawnWhole) {
  FakePagePrinter pages;
  DrawnDocument document(pages);
  document.start("office", "roster-report");
  document.add("Stats for ");
  document.add("the pilot\r");
  document.add("\nnext");
  EXPECT_EQ(pages.pages, (std::vector<std::vector<DrawnLine>>{{at(0, "Stats for the pilot")}}));
  document.finish();
  EXPECT_EQ(pages.pages.back().back(), at(1, "next"));
}

TEST(DrawnDocument, ARefusedPageOrLineFailsTheDrawing) {
  FakePagePrinter noPage;
  noPage.startsPages = false;
  DrawnDocument first(noPage);
  first.start("office", "roster-report");
  EXPECT_FALSE(first.add("line\r\n"));

  FakePagePrinter noLine;
  noLine.drawsText = false;
  DrawnDocument second(noLine);
  second.start("office", "roster-report");
  EXPECT_TRUE(second.add("\r\n"));
  EXPECT_FALSE(second.add("line\r\n"));
  EXPECT_FALSE(second.add("more\r\n"));
  second.finish();
  EXPECT_EQ(noLine.ends, 1);
}

TEST(DrawnDocument, APrinterWithoutADrawingContextOrFontStartsNoDocument) {
  FakePagePrinter closed;
  closed.opens = false;
  DrawnDocument first(closed);
  EXPECT_EQ(first.start("office", "roster-report"), 0);
  first.finish();
  EXPECT_EQ(closed.ends, 0);

  FakePagePrinter noArea;
  noArea.page = {};
  DrawnDocument second(noArea);
  EXPECT_EQ(second.start("office", "roster-report"), 0);
  EXPECT_TRUE(noArea.document.empty());
  second.finish();
  EXPECT_EQ(noArea.ends, 1);
}

}  // namespace
}  // namespace rr::test
