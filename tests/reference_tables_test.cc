/*
 * Pins the lookup tables that turn a pilot's numbers into words, and the grid that turns a
 * squadron and a month into an aerodrome number. Sample entries are checked by value, and indexes
 * just past a table's ends must give a question mark. The grid's result is itself an index into
 * the aerodrome names, so the last test follows both lookups for each squadron and month.
 */
#include <gtest/gtest.h>

#include "tables/reference_tables.h"

namespace rr {
// Tables of expected entries, aligned by hand:
// clang-format off
namespace {

TEST(ReferenceTables, LookUpTheNamedEntries) {
  // An aircraft entry starts with whatever completes the article "a": a blank for "a Pfalz", an n
  // for "an Se-5A", an s for "as assigned". Callers must put "a" straight before it, with no blank
  // of their own.
  EXPECT_EQ(std::string("a") + std::string(AircraftNames[20]), "a Pfalz D-III");
  EXPECT_EQ(std::string("a") + std::string(AircraftNames[6]), "an Se-5A");
  EXPECT_EQ(std::string("a") + std::string(AircraftNames[10]), "a ");
  EXPECT_EQ(AircraftNames[33], "s assigned");
  EXPECT_EQ(RankTitles(1, 2), "Capt.");
  EXPECT_EQ(RankTitles(0, 3), "Hauptman");
  EXPECT_EQ(MonthLabels[14], "Jan '17");
  EXPECT_EQ(MonthLabels[36], "Nov '18");
  EXPECT_EQ(BarTexts[0], "NONE");
  // One to three bars give texts of equal width, which keeps the bars column aligned.
  for (int bars = 1; bars <= 3; ++bars) EXPECT_EQ(BarTexts[bars].size(), 3U);
  EXPECT_EQ(SquadronNames[15], "KEK Habsheim ");
  EXPECT_EQ(StatusWords[2], "DISCHARGED");
  EXPECT_EQ(GermanDecorations[6], "Orden Pour le Merite mit Eichenlaub");
  EXPECT_EQ(AlliedDecorations[1], "Military Cross");
}

TEST(ReferenceTables, AceNamesAreShortPlainAscii) {
  auto check = [](std::string_view name) {
    EXPECT_GE(name.size(), 1U);
    // "Manfred v. Richthofen" is exactly 21 characters long, so the limit has no slack.
    EXPECT_LE(name.size(), 21U) << name;
    for (const char c : name) EXPECT_TRUE(c >= 32 && c <= 126) << name;
  };
  // Ace entries count from 1. The 11 German and 14 Allied names make 25, one for each ace byte at
  // positions 100 to 124 of a pilot record.
  for (int entry = 1; entry <= 11; ++entry) check(GermanAces[entry]);
  for (int entry = 1; entry <= 14; ++entry) check(AlliedAces[entry]);
}

TEST(ReferenceTables, IndexesOutsideATableGiveAQuestionMark) {
  EXPECT_EQ(StatusWords[4], "?");
  EXPECT_EQ(StatusWords[-1], "?");
  EXPECT_EQ(MonthLabels[37], "?");
  EXPECT_EQ(RankTitles(2, 0), "?");
  EXPECT_EQ(RankTitles(0, 4), "?");
  EXPECT_EQ(SquadronNames[34], "?");
  EXPECT_EQ(AerodromeNames[46], "?");
  // The grid's own result for a bad squadron or month must also be outside the names, so that
  // chaining the two lookups ends in "?" and needs no check between them.
  EXPECT_EQ(AerodromeNames[AerodromeGrid::kOutside], "?");
  EXPECT_EQ(GermanDecorations[0], "?");
  EXPECT_EQ(AlliedAces[15], "?");
  EXPECT_EQ(AerodromeBySquadronMonth(34, 0), AerodromeGrid::kOutside);
  // Month 36 has a label but no column in the grid, which stops at 35.
  EXPECT_EQ(AerodromeBySquadronMonth(0, 36), AerodromeGrid::kOutside);
}

// Each squadron's stations at the edges of its runs of months, and the
// examples of the grid: squadron, month, aerodrome.
struct Station {
  int squadron;
  int month;
  int aerodrome;
};

// Neighbouring entries fix where a run changes: {0, 3, 18} and {0, 4, 20} say that squadron 0
// moves from aerodrome 18 to 20 between months 3 and 4. A run of one month needs a single entry,
// such as {12, 31, 5}. When a run in the grid changes, both sides of its edge must change here.
constexpr Station kStations[] = {
    {0, 0, 18}, {0, 3, 18}, {0, 4, 20}, {0, 6, 20}, {0, 7, 3}, {0, 11, 3}, {0, 12, 20}, {0, 14, 20},
    {0, 15, 18}, {0, 16, 18}, {0, 17, 22}, {0, 22, 22}, {0, 23, 16}, {0, 27, 16}, {0, 28, 3}, {0, 35, 3},
    {1, 5, 4}, {1, 6, 21}, {1, 9, 21}, {1, 10, 29}, {1, 35, 29},
    {2, 16, 30}, {2, 17, 11}, {2, 21, 11}, {2, 22, 18}, {2, 35, 18},
    {3, 5, 30}, {3, 6, 17}, {3, 7, 17}, {3, 8, 4}, {3, 15, 4}, {3, 16, 3}, {3, 22, 3}, {3, 23, 22},
    {3, 33, 22}, {3, 34, 4}, {3, 35, 40},
    {4, 0, 30}, {4, 29, 30}, {4, 30, 11}, {4, 35, 11},
    {5, 1, 30}, {5, 2, 19}, {5, 35, 19},
    {6, 18, 30}, {6, 19, 14},
    {7, 24, 30}, {7, 25, 10},
    {8, 16, 11}, {8, 17, 16}, {8, 22, 16}, {8, 23, 0}, {8, 26, 0}, {8, 27, 9}, {8, 35, 9},
    {9, 10, 30}, {9, 11, 9}, {9, 25, 9}, {9, 26, 2}, {9, 32, 2}, {9, 33, 6}, {9, 35, 6},
    {10, 17, 13}, {10, 18, 1}, {10, 19, 1}, {10, 20, 10}, {10, 21, 10}, {10, 22, 1}, {10, 25, 1},
    {10, 26, 10}, {10, 27, 10}, {10, 28, 1}, {10, 30, 1}, {10, 31, 15}, {10, 35, 15},
    {11, 27, 8}, {11, 28, 13},
    {12, 30, 30}, {12, 31, 5}, {12, 32, 20}, {12, 33, 20}, {12, 34, 1}, {12, 35, 1},
    {13, 9, 35}, {13, 10, 29}, {14, 9, 38}, {14, 10, 29}, {15, 10, 42}, {15, 11, 29},
    {16, 10, 43}, {16, 11, 29},
    {17, 11, 30}, {17, 12, 36}, {17, 25, 36}, {17, 26, 33},
    {18, 9, 30}, {18, 10, 44}, {19, 10, 30}, {19, 11, 37},
    {20, 10, 30}, {20, 11, 43}, {20, 23, 43}, {20, 24, 42},
    {21, 11, 30}, {21, 12, 45}, {21, 30, 45}, {21, 31, 36},
    {22, 13, 30}, {22, 14, 39}, {22, 26, 39}, {22, 27, 36}, {22, 29, 36}, {22, 30, 35},
    {23, 17, 30}, {23, 18, 41},
    {24, 2, 30}, {24, 3, 2}, {24, 15, 2}, {24, 16, 4}, {24, 28, 4}, {24, 29, 21}, {24, 31, 21}, {24, 32, 2},
    {25, 17, 30}, {25, 18, 12}, {25, 19, 21}, {25, 21, 21}, {25, 22, 11}, {25, 23, 21}, {25, 28, 21},
    {25, 29, 4}, {25, 32, 4}, {25, 33, 21}, {25, 34, 32}, {25, 35, 32},
    {26, 28, 30}, {26, 29, 17},
    {27, 17, 30}, {27, 18, 6}, {27, 21, 6}, {27, 22, 29},
    {28, 2, 30}, {28, 3, 15}, {28, 14, 15}, {28, 15, 16}, {28, 16, 16}, {28, 17, 17}, {28, 24, 17},
    {28, 25, 20}, {28, 27, 20}, {28, 28, 15}, {28, 30, 15}, {28, 31, 12}, {28, 35, 12},
    {29, 28, 30}, {29, 29, 20}, {29, 31, 20}, {29, 32, 5},
    {30, 2, 30}, {30, 3, 40}, {30, 7, 40}, {30, 8, 29},
    {31, 9, 30}, {31, 10, 35}, {31, 13, 35}, {31, 14, 33}, {31, 19, 33}, {31, 20, 29},
    {32, 13, 30}, {32, 14, 35}, {32, 20, 35}, {32, 21, 29},
    {33, 19, 30}, {33, 20, 34}, {33, 23, 34}, {33, 24, 32}, {33, 30, 32}, {33, 31, 45}, {33, 33, 45},
    {33, 34, 43}, {33, 35, 43},
};

TEST(AerodromeGrid, StationsAtTheEdgesOfEveryRun) {
  for (const Station& s : kStations) {
    EXPECT_EQ(AerodromeBySquadronMonth(s.squadron, s.month), s.aerodrome)
        << "squadron " << s.squadron << " month " << s.month;
  }
}

TEST(AerodromeGrid, NeverNamesAnEmptyAerodrome) {
  for (int squadron = 0; squadron < AerodromeGrid::kSquadrons; ++squadron) {
    for (int month = 0; month < AerodromeGrid::kMonths; ++month) {
      // With 34 squadrons and 36 months this covers 1224 cells, including the months inside the
      // runs that the station list skips.
      EXPECT_FALSE(AerodromeNames[AerodromeBySquadronMonth(squadron, month)].empty());
    }
  }
}

}  // namespace
// clang-format on
}  // namespace rr
