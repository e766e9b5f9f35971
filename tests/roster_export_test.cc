// --export=csv and --export=json: the roster read as a run reads it, every
// pilot written as data on standard output, in roster order; a roster that
// cannot be read whole writes nothing there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sample_roster.h"
#include "support/options_run.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

using sample::PilotBuilder;

using Export = OptionsRun;

// The document that --export writes for `roster`: in one write, nothing on
// standard error.
std::string exportOf(const std::string& roster, std::string_view format) {
  TempFolder folder;
  folder.write("ROSTER.DAT", roster);
  Export exported;
  const RunOutcome outcome = exported.run({format});
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorLine;
  EXPECT_EQ(exported.out.writes, 1);
  EXPECT_EQ(exported.err.text, "");
  return exported.out.text;
}

// RFC 4180 read back: fields split at commas, quoted fields with their
// doubled quotes, rows ended by CR LF.
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
        field += '"';
        ++at;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::exchange(field, {}));
    } else if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      row.push_back(std::exchange(field, {}));
      rows.push_back(std::exchange(row, {}));
      ++at;
    } else {
      field += c;
    }
  }
  EXPECT_TRUE(field.empty() && row.empty()) << "the last row has no CR LF: " << text;
  return rows;
}

// Two pilots and an empty slot between them: an Allied captain with a
// comma and a quote in his name, decorations with bars and ace kills, and
// a dead German of a code-page name; every column written by hand.
std::string twoPilotRoster() {
  return sample::rosterBytes({
      PilotBuilder()
          .name("Smith, \"Ace\"")
          .side(1)
          .rank(2)
          .status(0)
          .aircraft(7)
          .squadron(25)
          .joined(18)
          .lastMission(30)
          .missions(112)
          .points(9840)
          .unit(212, 19, 1)
          .unitLosses(27)
          .personal(31, 4, 0)
          .friendlyDowned(1)
          .boardsOfInquiry(2)
          .frenchUnitMissions(0)
          .byte(42, 1)
          .byte(48, 2)
          .byte(44, 1)
          .byte(50, 1)
          .byte(46, 1)
          .byte(100, 1)
          .byte(121, 1),
      PilotBuilder().missions(0),
      PilotBuilder()
          .name("J\x81rgen M\x84rz")
          .side(0)
          .rank(3)
          .status(3)
          .aircraft(1)
          .squadron(33)
          .joined(20)
          .lastMission(34)
          .missions(5)
          .points(300)
          .unit(-2, 0, 0)
          .unitLosses(0)
          .personal(2, 1, 0)
          .byte(42, 1)
          .byte(43, 1)
          .byte(44, 2)
          .byte(124, 9),
  });
}

const std::string kHeader =
    "slot,name,side,rank,status,aircraft,squadron,aerodrome,joined,last_mission,missions,points,"
    "unit_aircraft,unit_balloons,unit_zeppelins,unit_losses,personal_aircraft,personal_balloons,"
    "personal_zeppelins,friendly_aircraft,inquiries,french_missions,decorations,aces\r\n";

TEST(Export, CsvHoldsAHeaderAndARowForEachPilot) {
  EXPECT_EQ(exportOf(twoPilotRoster(), "--export=csv"),
            kHeader +
                "1,\"Smith, \"\"Ace\"\"\",allied,Capt.,OK,Sopwith Camel,No. 56 Sqdn.,Cachy,May '17,"
                "May '18,112,9840,212,19,1,27,31,4,0,1,2,0,"
                "Military Cross (bars 2); Distinguished Service Order (bars 1); Croix de Guerre,"
                "Manfred v. Richthofen; Rudolf Berthold\r\n"
                "3,J\u00fcrgen M\u00e4rz,german,Hauptman,DEAD,Airco DH-2,JG 1,Tellancourt,Jul '17,"
                "Sep '18,6,300,-2,0,0,0,2,1,0,0,0,,\"Iron Cross, 2nd Class; Iron Cross, 1st Class\","
                "Roderic Dallas\r\n");
}

TEST(Export, JsonHoldsAnObjectForEachPilot) {
  EXPECT_EQ(
      exportOf(twoPilotRoster(), "--export=json"),
      "[\n"
      "{\"slot\":1,\"name\":\"Smith, \\\"Ace\\\"\",\"side\":\"allied\",\"rank\":\"Capt.\","
      "\"status\":\"OK\",\"aircraft\":\"Sopwith Camel\",\"squadron\":\"No. 56 Sqdn.\","
      "\"aerodrome\":\"Cachy\",\"joined\":\"May '17\",\"last_mission\":\"May '18\","
      "\"missions\":112,\"points\":9840,\"unit_aircraft\":212,\"unit_balloons\":19,"
      "\"unit_zeppelins\":1,\"unit_losses\":27,\"personal_aircraft\":31,\"personal_balloons\":4,"
      "\"personal_zeppelins\":0,\"friendly_aircraft\":1,\"inquiries\":2,\"french_missions\":0,"
      "\"decorations\":[{\"award\":\"Military Cross\",\"bars\":2},"
      "{\"award\":\"Distinguished Service Order\",\"bars\":1},{\"award\":\"Croix de Guerre\",\"bars\":null}],"
      "\"aces\":[\"Manfred v. Richthofen\",\"Rudolf Berthold\"]},\n"
      "{\"slot\":3,\"name\":\"J\u00fcrgen M\u00e4rz\",\"side\":\"german\",\"rank\":\"Hauptman\","
      "\"status\":\"DEAD\",\"aircraft\":\"Airco DH-2\",\"squadron\":\"JG 1\","
      "\"aerodrome\":\"Tellancourt\",\"joined\":\"Jul '17\",\"last_mission\":\"Sep '18\","
      "\"missions\":6,\"points\":300,\"unit_aircraft\":-2,\"unit_balloons\":0,"
      "\"unit_zeppelins\":0,\"unit_losses\":0,\"personal_aircraft\":2,\"personal_balloons\":1,"
      "\"personal_zeppelins\":0,\"friendly_aircraft\":0,\"inquiries\":0,\"french_missions\":null,"
      "\"decorations\":[{\"award\":\"Iron Cross, 2nd Class\",\"bars\":null},"
      "{\"award\":\"Iron Cross, 1st Class\",\"bars\":null}],"
      "\"aces\":[\"Roderic Dallas\"]}\n"
      "]\n");
}

// The sample roster's export, the files that the Windows program must
// write too.
TEST(Export, TheSampleRosterGivesTheCheckedFiles) {
  for (const auto& [format, name] :
       {std::pair{"--export=csv", "sample_export.csv"}, std::pair{"--export=json", "sample_export.json"}}) {
    EXPECT_EQ(exportOf(sample::rosterBytes(sample::samplePilots()), format),
              fileBytes(std::string(ROSTER_TEST_DATA_DIR) + "/" + name))
        << name;
  }
}

// One pilot's value in one column, CSV and JSON, for the cases where the
// stats sheet shows something other than a table's plain text.
struct ValueCase {
  const char* what;
  PilotBuilder pilot;
  std::string column;
  std::string csv;   // the field as read back
  std::string json;  // the value as written
};
void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.what; }

class AValue : public testing::TestWithParam<ValueCase> {};

TEST_P(AValue, IsWrittenInBothFormats) {
  const ValueCase& c = GetParam();
  const std::string roster = sample::rosterBytes({c.pilot});
  const std::string csv = exportOf(roster, "--export=csv");
  const std::vector<std::vector<std::string>> rows = parseCsv(csv);
  ASSERT_EQ(rows.size(), 2U) << csv;
  const auto column = std::find(rows[0].begin(), rows[0].end(), c.column);
  ASSERT_NE(column, rows[0].end()) << c.column;
  ASSERT_EQ(rows[1].size(), rows[0].size());
  EXPECT_EQ(rows[1][static_cast<std::size_t>(column - rows[0].begin())], c.csv);

  const std::string json = exportOf(roster, "--export=json");
  const std::string key = "\"" + c.column + "\":" + c.json;
  const std::size_t at = json.find(key);
  ASSERT_NE(at, std::string::npos) << json;
  const char after = json[at + key.size()];
  EXPECT_TRUE(after == ',' || after == '}') << json;
}

INSTANTIATE_TEST_SUITE_P(
    Export, AValue,
    testing::Values(
        // Names: the NUL fill and trailing blanks go, code-page letters and
        // control bytes are their glyphs (no control character in CSV),
        // and JSON escapes nothing but what it must.
        ValueCase{"fill", PilotBuilder().name("Max Ruh  "), "name", "Max Ruh", "\"Max Ruh\""},
        ValueCase{"inner NUL", PilotBuilder().name(std::string("Max\0Ruh", 7)), "name", "MaxRuh",
                  "\"MaxRuh\""},
        ValueCase{"control bytes", PilotBuilder().name("\x1b[2J\r\nA\x7f"), "name",
                  "\u2190[2J\u266a\u25d9A\u2302", "\"\u2190[2J\u266a\u25d9A\u2302\""},
        ValueCase{"back-slash", PilotBuilder().name("A\\B"), "name", "A\\B", "\"A\\\\B\""},
        ValueCase{"box letters", PilotBuilder().name("\xc9\xcd\xbb\xe1"), "name", "\u2554\u2550\u2557\u00df",
                  "\"\u2554\u2550\u2557\u00df\""},
        // The sides and what they change.
        ValueCase{"side 2", PilotBuilder().side(2).rank(0), "side", "2", "2"},
        ValueCase{"rank of side 2", PilotBuilder().side(2).rank(1), "rank", "1", "1"},
        ValueCase{"rank 9", PilotBuilder().side(1).rank(9), "rank", "9", "9"},
        ValueCase{"French of side 2", PilotBuilder().side(2).frenchUnitMissions(4), "french_missions", "4",
                  "4"},
        ValueCase{"French of a German", PilotBuilder().side(0).frenchUnitMissions(4), "french_missions", "",
                  "null"},
        // Every status, and one outside the table.
        ValueCase{"retired", PilotBuilder().status(1), "status", "RETIRED", "\"RETIRED\""},
        ValueCase{"discharged", PilotBuilder().status(2), "status", "DISCHARGED", "\"DISCHARGED\""},
        ValueCase{"status 7", PilotBuilder().status(7), "status", "7", "7"},
        ValueCase{"dead pilot's missions", PilotBuilder().status(3).missions(5), "missions", "6", "6"},
        // The aircraft without the sheet's article; a blank entry as its number.
        ValueCase{"an aircraft", PilotBuilder().aircraft(17), "aircraft", "Albatros D-II",
                  "\"Albatros D-II\""},
        ValueCase{"blank aircraft", PilotBuilder().aircraft(12), "aircraft", "12", "12"},
        ValueCase{"any other type", PilotBuilder().aircraft(200), "aircraft", "as assigned",
                  "\"as assigned\""},
        // Squadrons, aerodromes and months outside the tables.
        ValueCase{"squadron 40", PilotBuilder().squadron(40), "squadron", "40", "40"},
        ValueCase{"no aerodrome", PilotBuilder().squadron(40), "aerodrome", "", "null"},
        ValueCase{"no aerodrome in month 36", PilotBuilder().lastMission(36), "aerodrome", "", "null"},
        ValueCase{"not yet activated", PilotBuilder().squadron(2).lastMission(0), "aerodrome",
                  "Not Yet Activated", "\"Not Yet Activated\""},
        ValueCase{"joined 50", PilotBuilder().joined(50), "joined", "50", "50"},
        ValueCase{"joined at war's end", PilotBuilder().joined(36), "joined", "Nov '18", "\"Nov '18\""},
        ValueCase{"last mission 40", PilotBuilder().lastMission(40), "last_mission", "40", "40"},
        ValueCase{"retired at war's end", PilotBuilder().status(1).lastMission(35), "last_mission", "Nov '18",
                  "\"Nov '18\""},
        // Counts as plain numbers, past the sheet's masks.
        ValueCase{"points", PilotBuilder().points(65535), "points", "65535", "65535"},
        ValueCase{"negative aircraft", PilotBuilder().personal(-1, 0, 0), "personal_aircraft", "-1", "-1"},
        ValueCase{"many unit aircraft", PilotBuilder().unit(30000, 0, 0), "unit_aircraft", "30000", "30000"},
        // Decorations as the sheet lists them.
        ValueCase{"no Allied entry 1", PilotBuilder().side(1).byte(44, 1), "decorations", "", "[]"},
        ValueCase{"bars above 3", PilotBuilder().side(1).byte(42, 5).byte(48, 7), "decorations",
                  "Military Cross (bars 7)", "[{\"award\":\"Military Cross\",\"bars\":7}]"},
        ValueCase{"entry 6 after 5", PilotBuilder().side(1).byte(42, 1).byte(45, 1).byte(49, 1).byte(43, 3),
                  "decorations",
                  "Military Cross (bars 0); Victoria Cross; Distinguished Flying Cross (bars 3)",
                  "[{\"award\":\"Military Cross\",\"bars\":0},{\"award\":\"Victoria Cross\",\"bars\":null},"
                  "{\"award\":\"Distinguished Flying Cross\",\"bars\":3}]"},
        ValueCase{"entry 6 without 5", PilotBuilder().side(1).byte(42, 1).byte(49, 1), "decorations",
                  "Military Cross (bars 0)", "[{\"award\":\"Military Cross\",\"bars\":0}]"},
        ValueCase{"German byte 2", PilotBuilder().side(0).byte(43, 1).byte(45, 2), "decorations",
                  "Iron Cross, 1st Class", "[{\"award\":\"Iron Cross, 1st Class\",\"bars\":null}]"},
        // Aces of the other side only.
        ValueCase{"own side's aces", PilotBuilder().side(1).byte(108, 1).byte(122, 1), "aces", "", "[]"},
        ValueCase{"German's aces", PilotBuilder().side(0).byte(108, 255).byte(122, 1), "aces",
                  "Albert Ball; Frank Luke", "[\"Albert Ball\",\"Frank Luke\"]"}));

// The same roster a run reads, -C included; an empty roster is a header or
// an empty array.
TEST(Export, ReadsTheRosterOfDashCAndWritesEmptyRostersWhole) {
  {
    TempFolder folder;
    std::filesystem::create_directory("game");
    folder.write("game/ROSTER.DAT", sample::rosterBytes({PilotBuilder().missions(0)}));
    Export csv;
    EXPECT_EQ(csv.run({"-C", "game", "--export=csv"}).exitStatus, 0);
    EXPECT_EQ(csv.out.text, kHeader);
  }
  TempFolder folder;
  folder.write("ROSTER.DAT", sample::rosterBytes({}));
  Export json;
  EXPECT_EQ(json.run({"--export", "JSON"}).exitStatus, 0);
  EXPECT_EQ(json.out.text, "[]\n");
}

// A roster that cannot be read whole: the error line that a run gives, and
// nothing on standard output, in either format; the roster stays as it
// was and no file is made.
TEST(Export, ABadRosterGivesTheRunsErrorLineAndWritesNothing) {
  struct Case {
    const char* what;
    std::optional<std::string> roster;
  };
  const std::string two = sample::rosterBytes({PilotBuilder(), PilotBuilder()}, 3);
  std::string cutInTheAces = sample::rosterBytes({PilotBuilder(), PilotBuilder().side(0).byte(124, 1)});
  cutInTheAces.resize(cutInTheAces.size() - 1);
  const Case cases[] = {
      {"missing", std::nullopt},
      {"empty", ""},
      {"no count", std::string("\0\0", 2)},
      {"count beyond the records", two},
      {"cut in a record", two.substr(0, two.size() - 30)},
      {"cut in the last ace", cutInTheAces},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramRun walk;
    if (c.roster) walk.writeRoster(*c.roster);
    const RunOutcome walked = walk.run("l\nf\nout.txt\n" + std::string(10, '\n'));
    ASSERT_EQ(walked.exitStatus, 1);

    for (const std::string_view format : {"--export=csv", "--export=json"}) {
      TempFolder folder;
      if (c.roster) folder.write("ROSTER.DAT", *c.roster);
      Export exported;
      const RunOutcome outcome = exported.run({format});
      EXPECT_EQ(outcome.exitStatus, 1);
      EXPECT_EQ(outcome.errorLine, walked.errorLine);
      EXPECT_EQ(exported.out.text, "");
      std::vector<std::string> names;
      for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
      EXPECT_EQ(names, c.roster ? std::vector<std::string>{"ROSTER.DAT"} : std::vector<std::string>{});
      if (c.roster) {
        EXPECT_EQ(folder.read("ROSTER.DAT"), *c.roster);
      }
    }
  }
}

// A document that does not reach standard output is a write error.
TEST(Export, ADocumentThatCannotBeWrittenIsAWriteError) {
  TempFolder folder;
  folder.write("ROSTER.DAT", twoPilotRoster());
  Export exported;
  exported.out.failWith = "Broken pipe";
  const RunOutcome outcome = exported.run({"--export=csv"});
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.errorLine, "roster-report: write error: Broken pipe\n");
}

// An ending signal that came while the document was written ends the run
// by it, as the walk ends by one.
TEST(Export, AnEndingSignalDuringTheWriteEndsTheRunByIt) {
  struct SignalledStream : StringStream {
    int interruptedBy() const override { return 15; }
  };
  TempFolder folder;
  folder.write("ROSTER.DAT", twoPilotRoster());
  Export exported;
  SignalledStream out;
  Platform platform{exported.screen, exported.keyboard, exported.printer, *exported.files, out, exported.err};
  const RunOutcome outcome =
      runMain(parseProgramOptions(std::vector<std::string_view>{"--export=json"}), platform, "none");
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.signal, 15);
}

}  // namespace
}  // namespace rr::test
