/*
 * Checks how decodePilot turns a raw pilot record into a PilotView, into no view for an empty
 * slot, or into a RunStop for a record cut short. Tests set only the bytes they care about on a
 * PilotBuilder; recordOf wraps them as a record and viewOf decodes it. Tests that expect no view
 * or a stop call decodePilot directly, since viewOf counts a missing view as a failure.
 */
#include <gtest/gtest.h>

#include "failure/run_stop.h"
#include "roster/pilot_record.h"
#include "sample_roster.h"
#include "tables/reference_tables.h"

namespace rr {
namespace {

using sample::PilotBuilder;

PilotRecord recordOf(const PilotBuilder& pilot, int size = PilotRecord::kSize) {
  return PilotRecord(pilot.bytes().data(), static_cast<std::size_t>(size));
}

PilotView viewOf(const PilotBuilder& pilot) {
  const std::optional<PilotView> view = decodePilot(recordOf(pilot));
  EXPECT_TRUE(view.has_value());
  // EXPECT_TRUE records the failure but does not return, so a default view stands in and the test
  // can go on without reading an empty optional.
  return view.value_or(PilotView{});
}

TEST(DecodePilot, EmptySlotsGiveNoView) {
  EXPECT_FALSE(decodePilot(recordOf(PilotBuilder().missions(0))));
  EXPECT_FALSE(decodePilot(recordOf(PilotBuilder().missions(0).status(3))));
  // An empty slot is told by its missions byte alone, even in a short record.
  EXPECT_FALSE(decodePilot(recordOf(PilotBuilder().missions(0), 26)));
}

TEST(DecodePilot, DeadPilotFliesOneMoreMission) {
  // The extra mission counts in the average too: 60 points over 5 + 1 missions give 10, not 12.
  const PilotView v = viewOf(PilotBuilder().status(3).missions(5).points(60));
  EXPECT_EQ(v.missionCount, 6);
  EXPECT_EQ(v.statusWord, "DEAD");
  EXPECT_EQ(v.pointsPerMission, 10.0F);
}

TEST(DecodePilot, KillLossRatio) {
  // Without losses there is no divisor, and the ratio is expected to be 99.
  EXPECT_EQ(viewOf(PilotBuilder().unitLosses(0)).killLossRatio, 99.0F);
  EXPECT_EQ(viewOf(PilotBuilder().unit(0, 0, 0).unitLosses(4)).killLossRatio, 0.0F);
  EXPECT_EQ(viewOf(PilotBuilder().unit(5, 1, 1).unitLosses(3)).killLossRatio, 7.0F / 3.0F);
}

TEST(DecodePilot, AircraftTypesAbove32StandFor33) {
  for (const int type : {33, 34, 255}) {
    SCOPED_TRACE("type " + std::to_string(type));
    EXPECT_EQ(viewOf(PilotBuilder().aircraft(type)).aircraftType, 33);
  }
  EXPECT_EQ(viewOf(PilotBuilder().aircraft(32)).aircraftType, 32);
}

TEST(DecodePilot, RetiredInTheLastMonthShowsNovember18) {
  const PilotView retired = viewOf(PilotBuilder().status(1).lastMission(35).squadron(3));
  EXPECT_EQ(retired.lastMissionLabel, "Nov '18");
  EXPECT_EQ(retired.aerodrome, 40);
  EXPECT_EQ(viewOf(PilotBuilder().status(3).lastMission(35)).lastMissionLabel, "Oct '18");
}

TEST(DecodePilot, TwoByteFields) {
  struct Case {
    int low;
    int high;
    long points;
  };
  for (const Case c : {Case{16, 39, 10000}, Case{255, 255, 65535}, Case{0, 128, 32768}}) {
    SCOPED_TRACE(c.points);
    // The low byte comes first: 16 + 39 * 256 = 10000. Points are unsigned, so 255, 255 gives
    // 65535.
    EXPECT_EQ(viewOf(PilotBuilder().byte(80, c.low).byte(81, c.high)).points, c.points);
  }
  EXPECT_EQ(viewOf(PilotBuilder().byte(84, 2).byte(85, 1)).personalAircraft, 258);
  // Unlike the points, this pair is signed: 0xFFFE reads as -2.
  EXPECT_EQ(viewOf(PilotBuilder().byte(84, 0xFE).byte(85, 0xFF)).personalAircraft, -2);
}

TEST(DecodePilot, SumsAbove32767DoNotOverflow) {
  // 32767 + 255 + 255 = 33277, more than a signed 16-bit sum could hold.
  const PilotView v = viewOf(PilotBuilder().personal(32767, 255, 255).unit(32767, 255, 255).unitLosses(1));
  EXPECT_EQ(v.personalTotal, 33277);
  EXPECT_EQ(v.unitTotal, 33277);
  EXPECT_EQ(v.killLossRatio, 33277.0F);
}

TEST(DecodePilot, NameKeepsItsFillBytes) {
  const PilotView v = viewOf(PilotBuilder().name("Karl"));
  EXPECT_EQ(v.pilotName, std::string("Karl") + std::string(12, '\0'));
}

TEST(DecodePilot, ValuesOutsideTheTablesGiveQuestionMarks) {
  const PilotView v =
      viewOf(PilotBuilder().side(7).rank(9).status(4).squadron(40).lastMission(50).joined(99));
  EXPECT_EQ(v.rankTitle, "?");
  EXPECT_EQ(v.statusWord, "?");
  EXPECT_EQ(v.lastMissionLabel, "?");
  EXPECT_EQ(v.aerodrome, AerodromeGrid::kOutside);
}

TEST(DecodePilot, AShortRecordFailsAtItsFirstMissingPosition) {
  // 97 bytes: everything up to position 97 is there, 98 is missing.
  try {
    decodePilot(recordOf(PilotBuilder(), 97));
    // Reached only if nothing was thrown; the catch then checks the error code, which the
    // EXPECT_THROW lines below do not.
    FAIL() << "decoded";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.error, kRecordTooShort);
  }
  EXPECT_TRUE(decodePilot(recordOf(PilotBuilder(), 98)));
  EXPECT_THROW(decodePilot(recordOf(PilotBuilder(), 25)), RunStop);
  EXPECT_THROW(decodePilot(PilotRecord()), RunStop);
}

}  // namespace
}  // namespace rr
