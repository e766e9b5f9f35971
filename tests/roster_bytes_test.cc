// A file written out here by hand, byte by byte, pins the roster's byte
// layout, not the positions the decoder reads: every field holds
// its own value, and every byte the program does not read holds one that no
// field holds, so a field read one byte off, or a slot or count taken from
// the wrong offset, gives a wrong value below.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "reports/reports.h"
#include "roster/roster_file.h"
#include "support/memory_file_system.h"
#include "support/string_channel.h"
#include "tables/reference_tables.h"

namespace rr::test {
namespace {

using Record = std::array<std::uint8_t, 124>;

// A byte that the program does not read: 128 plus its position, so that no
// two are alike and none is a field's value (every field's is below 128).
std::uint8_t unread(int position) { return static_cast<std::uint8_t>(128 + position); }

void set(Record& r, int position, int value) {
  r.at(static_cast<std::size_t>(position - 1)) = static_cast<std::uint8_t>(value);
}

// An Allied pilot. Positions count from 1.
Record alliedRecord() {
  Record r{};
  for (int position = 1; position <= 124; ++position) set(r, position, unread(position));
  const std::string_view name = "Anselm Quatrefoy";  // 16 bytes, positions 1-16
  for (int position = 1; position <= 16; ++position)
    set(r, position, name[static_cast<std::size_t>(position - 1)]);
  // clang-format off
  const std::vector<std::pair<int, int>> fields = {
      {18, 1},                                                        // side: Allied
      {19, 2},                                                        // rank
      {20, 3},                                                        // status: DEAD
      {21, 12},                                                       // aircraft type
      {24, 30},                                                       // last mission month
      {26, 77},                                                       // missions flown
      {31, 14},                                                       // squadron
      {33, 20},                                                       // joined month
      {39, 9},                                                        // missions with French units
      {41, 4},                                                        // boards of inquiry
      {42, 21}, {43, 6}, {44, 22}, {45, 23}, {46, 0}, {47, 24},       // decorations
      {48, 5},  {49, 25}, {50, 8},                                    //
      {80, 57}, {81, 48},                                             // points: 48 x 256 + 57
      {84, 43}, {85, 10},                                             // personal aircraft: 10 x 256 + 43
      {86, 11},                                                       // personal balloons
      {88, 13},                                                       // personal zeppelins
      {90, 44}, {91, 7},                                              // unit aircraft: 7 x 256 + 44
      {92, 15},                                                       // unit balloons
      {94, 16},                                                       // unit zeppelins
      {96, 17},                                                       // friendly aircraft downed
      {98, 18},                                                       // unit losses
  };
  // clang-format on
  for (const auto& [position, value] : fields) set(r, position, value);
  // Ace kills, 100-124: the killed ones keep their unread-style value, the
  // others are 0, in a pattern that no shift of a run repeats.
  for (const int position : {101, 104, 105, 109, 110, 113, 117, 118, 120, 123}) set(r, position, 0);
  return r;
}

// The same pilot on the German side, with German decorations: a German
// decoration is held when its byte is exactly 1.
Record germanRecord() {
  Record r = alliedRecord();
  set(r, 18, 0);
  for (const auto& [position, value] : {std::pair{42, 1}, {43, 1}, {44, 26}, {45, 1}, {46, 0}, {47, 1}})
    set(r, position, value);
  return r;
}

// A roster of two slots: two unread bytes, the count 2, an unread byte,
// then the slots back to back.
std::string rosterOfTwo() {
  std::string bytes = {'\xE1', '\xE2', '\x02', '\xE3'};
  for (const Record& r : {alliedRecord(), germanRecord()}) bytes.append(r.begin(), r.end());
  return bytes;
}

class HandWrittenRoster : public testing::Test {
 protected:
  HandWrittenRoster() { files.setFile("ROSTER.DAT", rosterOfTwo()); }

  PilotView view(const PilotRecord& record) {
    const std::optional<PilotView> decoded = decodePilot(record);
    EXPECT_TRUE(decoded.has_value());
    return decoded.value_or(PilotView{});
  }

  MemoryFileSystem files;
  RosterFile roster{files};
};

TEST_F(HandWrittenRoster, CountIsTheThirdByteAndSlotsFollowTheHeader) {
  EXPECT_EQ(roster.readRosterCount(), 2);
  const PilotRecord first = roster.readPilotRecord(1);
  const PilotRecord second = roster.readPilotRecord(2);
  ASSERT_EQ(first.size(), 124);
  ASSERT_EQ(second.size(), 124);
  const Record allied = alliedRecord();
  const Record german = germanRecord();
  EXPECT_EQ(first.bytes(1, 124), std::string(allied.begin(), allied.end()));
  EXPECT_EQ(second.bytes(1, 124), std::string(german.begin(), german.end()));
  EXPECT_EQ(roster.readPilotRecord(3).size(), 0);
}

TEST_F(HandWrittenRoster, EveryFieldIsDecodedFromItsOwnBytes) {
  const PilotView v = view(roster.readPilotRecord(1));
  EXPECT_EQ(v.pilotName, "Anselm Quatrefoy");
  EXPECT_EQ(v.side, 1);
  EXPECT_EQ(v.rank, 2);
  EXPECT_EQ(v.status, 3);
  EXPECT_EQ(v.aircraftType, 12);
  EXPECT_EQ(v.lastMissionMonth, 30);
  EXPECT_EQ(v.missionsFlown, 77);
  EXPECT_EQ(v.missionCount, 78);
  EXPECT_EQ(v.squadron, 14);
  EXPECT_EQ(v.joinedMonth, 20);
  EXPECT_EQ(v.points, 48 * 256 + 57);
  EXPECT_EQ(v.personalAircraft, 10 * 256 + 43);
  EXPECT_EQ(v.personalBalloons, 11);
  EXPECT_EQ(v.personalZeppelins, 13);
  EXPECT_EQ(v.unitAircraft, 7 * 256 + 44);
  EXPECT_EQ(v.unitBalloons, 15);
  EXPECT_EQ(v.unitZeppelins, 16);
  EXPECT_EQ(v.unitLosses, 18);
  EXPECT_EQ(view(roster.readPilotRecord(2)).side, 0);
}

// The report blocks read their own bytes of the record.
std::string statsSheet(const PilotRecord& record, const PilotView& view) {
  StringChannel out;
  StringChannel screen;
  writeStatsSheet({record, view}, out, screen);
  return out.text;
}

std::string lines(std::initializer_list<std::string_view> texts) {
  std::string text;
  for (const std::string_view line : texts) (text += line) += '\n';
  return text;
}

// A decoration's name and its bars in column 30.
std::string withBars(std::string_view name, std::string_view bars) {
  std::string line(name);
  line.resize(29, ' ');
  return line + std::string(bars);
}

TEST_F(HandWrittenRoster, AlliedSheetReadsDecorationsAcesAndCountsFromTheirBytes) {
  const PilotRecord record = roster.readPilotRecord(1);
  const std::string sheet = statsSheet(record, view(record));
  const std::string decorations = lines({
      "Decorations:",
      "AWARD__________________      BARS",
      withBars(AlliedDecorations[1], "  5"),
      withBars(AlliedDecorations[2], "  8"),
      AlliedDecorations[4],
      AlliedDecorations[5],
      withBars(AlliedDecorations[6], "  6"),
  });
  EXPECT_NE(sheet.find(decorations), std::string::npos) << sheet;
  const std::string aces =
      lines({"Enemy Aces Killed thus far in this campaign:", GermanAces[1], GermanAces[3], GermanAces[4],
             GermanAces[7], GermanAces[8], GermanAces[9], GermanAces[11]});
  EXPECT_NE(sheet.find(aces), std::string::npos) << sheet;
  EXPECT_NE(sheet.find(lines({"Number of friendly A/C shot down is  17 ",
                              "Number of Board(s) of Inquiry faced is  4 ",
                              "Number of missions flown with French units is  9"})),
            std::string::npos)
      << sheet;
}

TEST_F(HandWrittenRoster, GermanSheetReadsDecorationsAndAcesFromTheirBytes) {
  const PilotRecord record = roster.readPilotRecord(2);
  const std::string sheet = statsSheet(record, view(record));
  const std::string decorations = lines({"Decorations:", "AWARD___________________", GermanDecorations[1],
                                         GermanDecorations[2], GermanDecorations[4], GermanDecorations[6]});
  EXPECT_NE(sheet.find(decorations), std::string::npos) << sheet;
  const std::string aces =
      lines({"Enemy Aces Killed thus far in this campaign:", AlliedAces[1], AlliedAces[4], AlliedAces[5],
             AlliedAces[7], AlliedAces[8], AlliedAces[9], AlliedAces[12], AlliedAces[14]});
  EXPECT_NE(sheet.find(aces), std::string::npos) << sheet;
}

// The Allied decorations block from bytes 42-50 as given: any byte not 0
// holds its entry, entry 1 opens the list, entry 5 lets entry 6 show. Each
// byte of the field is 0 in one case and not in another, so that reading
// an entry or its bars from any other byte of the field changes a list.
struct AlliedDecorationCase {
  const char* name;
  std::array<int, 9> bytes;  // positions 42 to 50
  std::vector<std::string> lines;
};
void PrintTo(const AlliedDecorationCase& c, std::ostream* out) { *out << c.name; }

class AlliedDecorationBytes : public testing::TestWithParam<AlliedDecorationCase> {};

TEST_P(AlliedDecorationBytes, GiveTheirEntries) {
  Record bytes = alliedRecord();
  for (int position = 42; position <= 50; ++position)
    set(bytes, position, GetParam().bytes.at(static_cast<std::size_t>(position - 42)));
  const PilotRecord record(bytes.data(), bytes.size());
  const std::optional<PilotView> view = decodePilot(record);
  ASSERT_TRUE(view.has_value());
  StringChannel out;
  StringChannel screen;
  writeDecorations({record, *view}, out, screen);
  std::string expected = "\nDecorations:\nAWARD__________________      BARS\n";
  for (const std::string& line : GetParam().lines) expected += line + "\n";
  EXPECT_EQ(out.text, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(HandWritten, AlliedDecorationBytes, testing::Values(
    AlliedDecorationCase{"ThirdFourthAndFifth", {31, 1, 0, 34, 0, 36, 0, 0, 0},
                         {withBars(AlliedDecorations[1], "NONE"), std::string(AlliedDecorations[4]),
                          std::string(AlliedDecorations[5])}},
    AlliedDecorationCase{"SecondThirdAndFifthWithBars", {31, 0, 33, 34, 35, 0, 3, 0, 2},
                         {withBars(AlliedDecorations[1], "  3"), withBars(AlliedDecorations[2], "  2"),
                          std::string(AlliedDecorations[3]), std::string(AlliedDecorations[5])}},
    AlliedDecorationCase{"WithoutTheFifthTheSixthIsNotShown", {31, 1, 33, 0, 35, 0, 0, 39, 0},
                         {withBars(AlliedDecorations[1], "NONE"), withBars(AlliedDecorations[2], "NONE"),
                          std::string(AlliedDecorations[3])}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

}  // namespace
}  // namespace rr::test
