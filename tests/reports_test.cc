/*
 * Checks the reports at two levels. Whole runs of the program are fed keys and a roster, and their
 * output bytes are compared with stored files. Block tests build one pilot, decode his record and
 * hand both to a single report writer, whose text collects in a string channel to be compared
 * whole or searched. Line ends differ between the two: a run's file has CR LF, a string channel a
 * bare LF.
 */
#include <gtest/gtest.h>

#include <string>

#include "failure/run_stop.h"
#include "reports/reports.h"
#include "sample_roster.h"
#include "support/program_run.h"
#include "support/string_channel.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

using sample::PilotBuilder;

std::string golden(const std::string& name) {
  return fileBytes(std::string(ROSTER_TEST_DATA_DIR) + "/" + name);
}

// A whole run on the sample roster, its report filed or printed, against a
// file checked by hand. The long one has four sheets, checked line by line:
// an Allied captain with decorations, bars and ace kills; a German without
// any; a dead German with several; a retired Allied pilot with French
// missions. The printer gets the very bytes the file does.
struct GoldenCase {
  const char* name;
  std::string keys;
  // Chooses where the output is read back from; it must agree with the f or p among the keys.
  bool toFile;
  const char* golden;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of a dump of the struct's bytes.
void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.name; }

class Golden : public testing::TestWithParam<GoldenCase> {};

TEST_P(Golden, RunOnTheSampleGivesTheCheckedBytes) {
  ProgramRun run;
  run.writeRoster(sample::rosterBytes(sample::samplePilots()));
  // A failed run ends the test here, so a missing or partial report is not also reported as a
  // difference in bytes.
  ASSERT_EQ(run.run(GetParam().keys).exitStatus, 0);
  // The keys give the name as out.txt, but the file is looked up in capitals.
  const std::string written = GetParam().toFile ? run.fileBytes("OUT.TXT") : run.printer().bytes();
  EXPECT_EQ(written, golden(GetParam().golden));
}

// Answers for eleven pilots: four times y followed by an empty line, then seven times n. It has to
// match the number of pilots in the sample roster.
const std::string kFourSheetsOfEleven = "y\n\ny\n\ny\n\ny\n\nn\nn\nn\nn\nn\nn\nn\n";

INSTANTIATE_TEST_SUITE_P(
    Sample, Golden,
    testing::Values(
        GoldenCase{"StatsSheetsFiled", "l\nf\nout.txt\n" + kFourSheetsOfEleven, true, "long_four_pilots.txt"},
        GoldenCase{"StatsSheetsPrinted", "l\np\n" + kFourSheetsOfEleven, false, "long_four_pilots.txt"},
        GoldenCase{"ShortReportFiled", "s\nf\nout.txt\n", true, "short_sample_run.txt"},
        GoldenCase{"ShortReportPrinted", "s\np\n", false, "short_sample_run.txt"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// A pilot built for one case, and the lines that a report block gives him.
struct Built {
  // The writers take both: the aces block, for one, reads raw bytes of the record that it needs
  // besides the decoded fields.
  PilotRecord record;
  PilotView view;
};

// A size below the full record cuts off its tail, which lets a test reach the stop for short
// records. The cut must still leave enough to decode: value() throws when decodePilot returns
// nothing.
Built build(const PilotBuilder& pilot, int size = PilotRecord::kSize) {
  PilotRecord record(pilot.bytes().data(), static_cast<std::size_t>(size));
  return {record, decodePilot(record).value()};
}

std::string decorations(const PilotBuilder& pilot, std::string* screen = nullptr) {
  const Built b = build(pilot);
  StringChannel out;
  StringChannel screenChannel;
  writeDecorations(Pilot{b.record, b.view}, out, screenChannel);
  // The screen text is handed back only on request, since most callers would compare just the
  // report.
  if (screen) *screen = screenChannel.text;
  return out.text;
}

std::string enemyAces(const PilotBuilder& pilot) {
  const Built b = build(pilot);
  StringChannel out;
  writeEnemyAces(Pilot{b.record, b.view}, out);
  return out.text;
}

struct BlockCase {
  const char* name;
  PilotBuilder pilot;
  std::string expected;
};

class DecorationsBlock : public testing::TestWithParam<BlockCase> {};

// Sides other than 1 use the German rule, where a byte counts only when it is exactly 1. In
// GermanHeldOnlyByExactlyOne, bytes 43 and 47 give the two lines; 45 and 46 hold 2 and 255 and are
// passed over, and 48 lies beyond the six German entries at 42 to 47.
TEST_P(DecorationsBlock, ListsWhatTheSideHolds) {
  std::string screen;
  EXPECT_EQ(decorations(GetParam().pilot, &screen), GetParam().expected);
  EXPECT_EQ(screen, "\n");  // one end of line on the screen, whatever the side
}

// Only the Allied list has a bars column. AWARD, 18 underscores and 6 blanks make 29 characters,
// so BARS starts in column 30, the same place that "Military Cross" and its 15 blanks lead to. The
// bars lie apart from their entries: byte 48 belongs to entry 42, 50 to 44, and 43 to 49.
const std::string kAwardsHeading = "AWARD__________________      BARS\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, DecorationsBlock,
    testing::Values(
        BlockCase{"GermanWithNone", PilotBuilder().side(0), "\nDecorations:\nAWARD___________________\n"},
        BlockCase{"GermanHeldOnlyByExactlyOne",
                  PilotBuilder().side(0).byte(43, 1).byte(45, 2).byte(46, 255).byte(47, 1).byte(48, 1),
                  "\nDecorations:\nAWARD___________________\nIron Cross, 1st Class\n"
                  "Orden Pour le Merite mit Eichenlaub\n"},
        BlockCase{"OtherSidesGetTheGermanList", PilotBuilder().side(2).byte(42, 1),
                  "\nDecorations:\nAWARD___________________\nIron Cross, 2nd Class\n"},
        BlockCase{"AlliedWithoutEntryOneListsNothing", PilotBuilder().side(1).byte(44, 1).byte(45, 1),
                  "\nDecorations:\n"},
        BlockCase{"AlliedEntryOneAlone", PilotBuilder().side(1).byte(42, 1),
                  "\nDecorations:\n" + kAwardsHeading + "Military Cross" + std::string(15, ' ') + "NONE\n"},
        BlockCase{"AlliedAnyNonZeroIsHeld", PilotBuilder().side(1).byte(42, 7).byte(48, 1).byte(47, 200),
                  "\nDecorations:\n" + kAwardsHeading + "Military Cross" + std::string(15, ' ') +
                      "  1\nLegion of Honor\n"},
        BlockCase{"AlliedEntrySixNeedsEntryFive", PilotBuilder().side(1).byte(42, 1).byte(49, 1).byte(43, 2),
                  "\nDecorations:\n" + kAwardsHeading + "Military Cross" + std::string(15, ' ') + "NONE\n"},
        BlockCase{"AlliedEntriesFiveAndSixWithBars",
                  PilotBuilder().side(1).byte(42, 1).byte(45, 1).byte(49, 1).byte(43, 3),
                  "\nDecorations:\n" + kAwardsHeading + "Military Cross" + std::string(15, ' ') +
                      "NONE\nVictoria Cross\nDistinguished Flying Cross     3\n"},
        BlockCase{"BarsAboveThreeKeepThePattern",
                  PilotBuilder().side(1).byte(42, 1).byte(48, 4).byte(44, 1).byte(50, 17),
                  "\nDecorations:\n" + kAwardsHeading + "Military Cross" + std::string(15, ' ') +
                      "  4\nDistinguished Service Order    17\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

class EnemyAcesBlock : public testing::TestWithParam<BlockCase> {};

// Side 1 is matched against the German aces, at positions 100 to 107 and 119 to 121; other sides
// are matched against the Allied ones, at 108 to 118 and 122 to 124. A byte for an ace of the
// pilot's own side is ignored, whatever its value.
TEST_P(EnemyAcesBlock, NamesTheOtherSidesAces) {
  EXPECT_EQ(enemyAces(GetParam().pilot), GetParam().expected);
}

const std::string kAcesHeading = "\nEnemy Aces Killed thus far in this campaign:\n";

// Both ends of the range are included. The builder comes back by value, so a case can go on
// setting bytes after it.
PilotBuilder allKills(int side, int from, int to) {
  PilotBuilder pilot = PilotBuilder().side(side);
  for (int position = from; position <= to; ++position) pilot.byte(position, 1);
  return pilot;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, EnemyAcesBlock,
    testing::Values(
        BlockCase{"NoKillsNoLines", PilotBuilder().side(0), ""},
        BlockCase{"GermanLastPosition", PilotBuilder().side(0).byte(124, 1), kAcesHeading + "Roderic Dallas\n"},
        BlockCase{"AlliedPosition121", PilotBuilder().side(1).byte(121, 1), kAcesHeading + "Rudolf Berthold\n"},
        BlockCase{"HeadingOnceInTableOrder", PilotBuilder().side(0).byte(122, 1).byte(108, 1),
                  kAcesHeading + "Albert Ball\nFrank Luke\n"},
        BlockCase{"OwnSideAcesAreNeverRead", allKills(1, 108, 118).byte(122, 1).byte(123, 9).byte(124, 255), ""},
        BlockCase{"AByteOf255IsAKill", PilotBuilder().side(1).byte(100, 255), kAcesHeading + "Manfred v. Richthofen\n"},
        BlockCase{"OtherSidesAreMatchedAgainstTheAlliedAces", PilotBuilder().side(5).byte(108, 1).byte(100, 1),
                  kAcesHeading + "Albert Ball\n"},
        BlockCase{"EveryGermanAceInOrder", allKills(1, 100, 124),
                  kAcesHeading + "Manfred v. Richthofen\nOswald Boelcke\nMax Immelmann\nWerner Voss\nErnst Udet\n"
                                 "Lothar v. Richthofen\nErich Loewenhardt\nKurt Wolff\nKarl Allmenroeder\n"
                                 "Josef Jacobs\nRudolf Berthold\n"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

TEST(EnemyAcesBlock, ARecordWithoutTheAcePositionsEndsTheRunWhenTheBlockReachesThem) {
  // Positions 108 to 110 still exist in a record of 110 bytes. The kill at 108 is listed, 109 and
  // 110 are zero, and the read of 111 for the fourth Allied ace is the one that stops the run.
  const Built b = build(PilotBuilder().side(0).byte(108, 1), 110);
  StringChannel out;
  try {
    writeEnemyAces(Pilot{b.record, b.view}, out);
    FAIL() << "the block was written";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.error, kRecordTooShort);
    EXPECT_EQ(stop.location, kAtEnemyAcesByte);
  }
  // The block writes as it goes, so the heading and the first name are already out when the stop
  // is thrown.
  EXPECT_EQ(out.text, kAcesHeading + "Albert Ball\n");
}

std::string shortReportLine(const PilotBuilder& pilot) {
  const Built b = build(pilot);
  StringChannel out;
  // Starting with the mark set makes the writer treat the header as done, so only the pilot's own
  // line comes back.
  ShortReportHeaderMark header{true};
  writeShortReport(b.view, out, header);
  return out.text;
}

TEST(ShortReport, OverflowFormsMoveOnlyTheirOwnColumn) {
  struct Case {
    PilotBuilder pilot;
    std::string expected;
  };
  // A number too wide for its field is printed in full behind a % sign. With no unit losses the
  // ratio shows as 99.00; otherwise it is a division: 400 / 3 appears with the digits of a
  // single-precision value, and 500 / 4 as 125. The kills of "Many" are 30000 + 255 + 255 = 30510.
  const Case cases[] = {
      // Missions of 100 or more fill columns 37 to 41; the month still starts in 42.
      {PilotBuilder().name("Hundred").missions(100).lastMission(0).unitLosses(0),
       "Hundred" + std::string(12, ' ') + "    0" + std::string(4, ' ') + "  0" + std::string(5, ' ') +
           "%100 Nov '15   99.00\n"},
      // A dead pilot with 255 missions flew 256.
      {PilotBuilder().name("Last").missions(255).status(3).lastMission(1).unitLosses(0),
       "Last" + std::string(15, ' ') + "    0" + std::string(4, ' ') + "  0" + std::string(5, ' ') +
           "%256 Dec '15   99.00\n"},
      // Kills of 1000 or more overflow from column 29; the missions stay in 37-38.
      {PilotBuilder().name("Many").personal(30000, 255, 255).missions(9).lastMission(2).unitLosses(0),
       "Many" + std::string(15, ' ') + "    0" + std::string(4, ' ') + "%30510   9   Jan '16   99.00\n"},
      // A ratio of 100 or more overflows at the end of the line.
      {PilotBuilder().name("Ratio").unit(400, 0, 0).unitLosses(3).missions(2).lastMission(3),
       "Ratio" + std::string(14, ' ') + "    0" + std::string(4, ' ') + "  0" + std::string(5, ' ') +
           " 2   Feb '16   %133.3333282470703 \n"},
      {PilotBuilder().name("Whole").unit(500, 0, 0).unitLosses(4).missions(2).lastMission(3),
       "Whole" + std::string(14, ' ') + "    0" + std::string(4, ' ') + "  0" + std::string(5, ' ') +
           " 2   Feb '16   %125 \n"},
      // Every NUL byte of the name is a blank; other bytes pass as stored.
      {PilotBuilder().name(std::string("Ab\0c\x1b", 5)).missions(9).lastMission(4).unitLosses(0),
       std::string("Ab c\x1b", 5) + std::string(14, ' ') + "    0" + std::string(4, ' ') + "  0" +
           std::string(5, ' ') + " 9   Mar '16   99.00\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(shortReportLine(c.pilot), c.expected);
  }
}

TEST(ShortReport, HeaderOncePerRun) {
  ProgramRun run;
  run.writeRoster(
      sample::rosterBytes({PilotBuilder().name("One").missions(1), PilotBuilder().name("Two").missions(1)}));
  ASSERT_EQ(run.run("s\nf\nout.txt\ny\n\ny\n\n").exitStatus, 0);
  const std::string file = run.fileBytes("OUT.TXT");
  EXPECT_TRUE(file.starts_with("\r\nPILOT NAME")) << file;
  // The first heading starts at offset 2, after CR LF, so a search from 3 can find only a second
  // one.
  EXPECT_EQ(file.find("PILOT NAME", 3), std::string::npos);
  EXPECT_NE(file.find("=====\r\nOne"), std::string::npos);
  // The second pilot's line follows directly on the ratio that ends the first one's, with no
  // header or blank line between them.
  EXPECT_NE(file.find("99.00\r\nTwo"), std::string::npos);
}

std::string screenSummary(const PilotBuilder& pilot) {
  const Built b = build(pilot);
  StringChannel screen;
  showScreenSummary(Pilot{b.record, b.view}, screen);
  return screen.text;
}

std::string statsSheet(const PilotBuilder& pilot) {
  const Built b = build(pilot);
  StringChannel out;
  StringChannel screen;
  writeStatsSheet(Pilot{b.record, b.view}, out, screen);
  // What the writer sends to the screen is dropped; only the sheet is returned.
  return out.text;
}

TEST(StatsSheet, FrenchUnitsLineOffTheGermanSideOnly) {
  // The count of 5 is set on purpose: the line must be missing because of the side, not because
  // there is nothing to count.
  const std::string german = screenSummary(PilotBuilder().side(0).frenchUnitMissions(5));
  EXPECT_TRUE(german.ends_with("0.000\n\n")) << german;
  EXPECT_EQ(german.find("French"), std::string::npos);
  EXPECT_TRUE(statsSheet(PilotBuilder().side(0)).ends_with("faced is  0 \n\f\n"));

  // A count of zero is written as NONE, while other counts are padded to three columns. Side 2
  // also gets the line, so the test in the writer is "not German" and not "Allied".
  const std::string none = "Number of missions flown with French units is NONE\n";
  const std::string three = "Number of missions flown with French units is  3\n";
  EXPECT_TRUE(screenSummary(PilotBuilder().side(1)).ends_with("0.000\n\n" + none));
  EXPECT_TRUE(screenSummary(PilotBuilder().side(2).frenchUnitMissions(3)).ends_with("0.000\n\n" + three));
  EXPECT_TRUE(
      statsSheet(PilotBuilder().side(2).frenchUnitMissions(3)).ends_with("faced is  0 \n" + three + "\f\n"));
}

TEST(StatsSheet, TenseAndArticleOfTheAircraftLine) {
  struct Case {
    int status;
    int aircraft;
    const char* line;
  };
  // Status 0 gives "current" and "is"; 1, 2 and 3 give "last" and "was". The article is completed
  // by the aircraft name, hence "an Airco". Number 200 gives "as assigned", the wording of entry
  // 33, and not a question mark; entry 12 has nothing after its blank, which leaves "a .".
  const Case cases[] = {
      {0, 7, "This pilot's current aircraft is a Sopwith Camel.\n"},
      {3, 7, "This pilot's last aircraft was a Sopwith Camel.\n"},
      {1, 1, "This pilot's last aircraft was an Airco DH-2.\n"},
      {2, 200, "This pilot's last aircraft was as assigned.\n"},
      {0, 12, "This pilot's current aircraft is a .\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("status " + std::to_string(c.status) + ", aircraft " + std::to_string(c.aircraft));
    const std::string summary = screenSummary(PilotBuilder().status(c.status).aircraft(c.aircraft));
    EXPECT_NE(summary.find(c.line), std::string::npos) << summary;
  }
}

TEST(StatsSheet, UnitVictoriesStandInTheirColumns) {
  // The newline at the front of the searched text ties the numbers to the start of a line: 5
  // stands in column 3, 1 in column 14, 0 in column 22, and the total 5 + 1 + 0 = 6 in column 33.
  const std::string summary = screenSummary(PilotBuilder().unit(5, 1, 0));
  EXPECT_NE(summary.find("\n  5" + std::string(8, ' ') + "  1" + std::string(5, ' ') + "  0" +
                         std::string(8, ' ') + "  6\n"),
            std::string::npos)
      << summary;
}

TEST(StatsSheet, ValuesOutsideTheTablesShowQuestionMarks) {
  // Each index here is past the end of its table, yet the summary must still be written to the end
  // and not stop the run.
  const std::string summary = screenSummary(
      PilotBuilder().name("Odd").side(3).rank(7).status(9).squadron(99).joined(50).lastMission(60));
  EXPECT_TRUE(summary.starts_with("Stats for the pilot ? Odd")) << summary;
  // The last question mark takes two steps: squadron 99 is outside the grid, and the grid's answer
  // for that is outside the aerodrome names.
  EXPECT_NE(summary.find("flying with ? since ? and stationed at ?.\n"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Status: ?"), std::string::npos);
  EXPECT_NE(summary.find("Last Mission Flown in ?\n"), std::string::npos);
}

}  // namespace
}  // namespace rr::test
