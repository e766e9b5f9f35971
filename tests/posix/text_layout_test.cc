// The text filter's pitch and margins for a queue's paper: 80 columns on
// one line, the letters as large as the paper allows.
#include "posix/text_layout.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace rr {
namespace {

std::map<std::string, std::string> options(const PaperArea& paper) {
  std::map<std::string, std::string> byName;
  for (const auto& [name, value] : textLayoutOptions(paper)) byName[name] = value;
  return byName;
}

struct PaperCase {
  const char* name;
  PaperArea paper;  // hundredths of a millimetre
  const char* cpi;
  const char* left;
  const char* top;
};

// clang-format off
const PaperCase kPaperCases[] = {
    // 8 inches between margins of a quarter inch: 80 columns at 10 exactly.
    {"Letter",             {21590, 27940, 635, 635, 1270, 1270}, "10", "18", "36"},
    {"Legal",              {21590, 35560, 635, 635, 1270, 1270}, "10", "18", "36"},
    // 558 points (as the service tells A4): 77 columns at 10; 80 from
    // 10.33, 6.97 points a letter.
    {"A4",                 {20990, 29704, 635, 635, 1270, 1270}, "10.33", "18", "36"},
    {"A4WithoutMargins",   {21000, 29700, 0, 0, 0, 0},           "10", "0", "0"},
    // 383 points: 15.04; a tenth of a pitch is written as one digit.
    {"A5",                 {14800, 21000, 635, 635, 1270, 1270}, "15.04", "18", "36"},
    {"A6",                 {10500, 14800, 635, 635, 1270, 1270}, "22.07", "18", "36"},
    // 291 points: 19.8, a tenth written as one digit.
    {"TenthPitch",         {10266, 14800, 0, 0, 0, 0},           "19.8", "0", "0"},
    // 450 points fit 80 columns at 12.8 exactly: a hair more, for the
    // filter's floating point; 480 at 12 exactly, a whole pitch as it is.
    {"ExactFraction",      {15875, 20000, 0, 0, 0, 0},           "12.81", "0", "0"},
    {"ExactWhole",         {16934, 20000, 0, 0, 0, 0},           "12", "0", "0"},
    // A4 as drawn, 595 points: 10.31.
    {"NotTold",            kPaperNotTold,                        "10.31", "18", "36"},
};
// clang-format on

class TextLayoutCase : public testing::TestWithParam<PaperCase> {};

TEST_P(TextLayoutCase, Keeps80ColumnsOnALine) {
  const PaperCase& c = GetParam();
  const auto got = options(c.paper);
  EXPECT_EQ(got.at("cpi"), c.cpi);
  EXPECT_EQ(got.at("lpi"), "6");
  EXPECT_EQ(got.at("page-left"), c.left);
  EXPECT_EQ(got.at("page-right"), c.left);
  EXPECT_EQ(got.at("page-top"), c.top);
  EXPECT_EQ(got.at("page-bottom"), c.top);
  // What the filter makes of it: whole columns between the margins.
  const double printable = c.paper.width * 72.0 / 2540 - 2 * std::stod(c.left);
  EXPECT_GE(static_cast<int>(printable / 72 * std::stod(c.cpi)), 80);
}

INSTANTIATE_TEST_SUITE_P(Papers, TextLayoutCase, testing::ValuesIn(kPaperCases),
                         [](const testing::TestParamInfo<PaperCase>& each) { return each.param.name; });

// A paper that makes no sense is taken as not told, laid out for A4 as
// when the service says nothing: huge or negative margins (a PPD's -900000
// points), sizes past any int's reach in points, margins that leave
// nothing to print on. Each one alone, on Letter otherwise.
TEST(TextLayout, APaperThatMakesNoSenseIsTakenAsNotTold) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr PaperArea kLetter{21590, 27940, 635, 635, 1270, 1270};
  const std::pair<const char*, PaperArea> cases[] = {
      {"TopMarginOfMinus900000Points", {21590, 27940, 635, 635, -31750000, 1270}},
      {"TopMarginPastTheIntOfPoints", {21590, 27940, 635, 635, 29826162, 1270}},
      {"WidestInt", {kMost, 27940, 635, 635, 1270, 1270}},
      {"LeftMarginOfTheWidestInt", {kMost, 27940, kMost - 1, 0, 1270, 1270}},
      {"LongestInt", {21590, kMost, 635, 635, 1270, 1270}},
      {"MarginsWiderThanThePaper", {21590, 27940, 11000, 11000, 1270, 1270}},
      {"MarginsSummingPastAnInt", {21590, 27940, kMost, kMost, 1270, 1270}},
      {"NoWidth", {0, 27940, 635, 635, 1270, 1270}},
      {"NegativeLength", {21590, -27940, 635, 635, 1270, 1270}},
      {"NegativeRightMargin", {21590, 27940, 635, -635, 1270, 1270}},
  };
  const auto notTold = options(kPaperNotTold);
  for (const auto& [name, paper] : cases) {
    const PaperArea sensible = sensiblePaper(paper);
    EXPECT_EQ(sensible.width, kPaperNotTold.width) << name;
    EXPECT_EQ(sensible.top, kPaperNotTold.top) << name;
    EXPECT_EQ(options(paper), notTold) << name;
  }
  EXPECT_EQ(options(kLetter).at("cpi"), "10");  // the same paper, told sensibly
  // The largest paper that makes sense still lays out in whole numbers.
  EXPECT_EQ(options({10000000, 10000000, 0, 0, 0, 0}).at("page-left"), "0");
}

}  // namespace
}  // namespace rr
