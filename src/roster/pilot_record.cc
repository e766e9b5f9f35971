/*
 * Holds a bounded copy of one roster slot and decodes it into a view with totals, ratios and table
 * texts worked out. Single bytes and numbers go through at(), which ends the run on a missing
 * byte, while bytes() shortens its answer instead. decodePilot settles first whether the slot is
 * in use, then reads the fields that later steps depend on, such as status before the mission
 * count.
 */
#include "roster/pilot_record.h"

#include <algorithm>

#include "tables/reference_tables.h"

namespace rr {
namespace {

constexpr int kAssignedAircraft = 33;
constexpr int kLastGridMonth = 35;
constexpr int kEndOfWarMonth = 36;
constexpr float kRatioWithoutLosses = 99.0F;

// A two-byte field in two's complement.
int signedWord(const PilotRecord& record, record::Field field) {
  // The upper half of the range stands for negative numbers: 0xFFFF is 65535 - 65536 = -1, and
  // 0x7FFF stays 32767.
  const int word = record.number(field);
  return word >= 0x8000 ? word - 0x10000 : word;
}

// The quotient of two whole numbers, rounded once to single precision.
float ratio(int dividend, int divisor) { return static_cast<float>(dividend) / static_cast<float>(divisor); }

}  // namespace

// Bytes past the 124th are dropped. A shorter slot leaves zeros in the rest of the array, but
// size_ keeps at() from handing them out as data.
PilotRecord::PilotRecord(const std::uint8_t* bytes, std::size_t count)
    : size_(std::min<std::size_t>(count, kSize)) {
  std::copy(bytes, bytes + size_, bytes_.begin());
}

void PilotRecord::stopShort(Location location) { stopRun(kRecordTooShort, location); }

int PilotRecord::number(record::Field field, Location location) const {
  int value = 0;
  // Each further byte weighs 256 times the one before: 0x2C then 0x01 gives 44 + 256 = 300.
  for (int i = 0; i < field.width; ++i) value |= at(field.position + i, location) << (8 * i);
  return value;
}

// Both ends are clamped to the bytes held, so 16 bytes asked from position 1 of a 10-byte record
// give 10. The result points into this record and must not outlive it, which is why decodePilot
// copies the name into a string.
std::string_view PilotRecord::bytes(int position, int count) const {
  const int first = std::clamp(position - 1, 0, size());
  const int last = std::clamp(position - 1 + count, first, size());
  return {reinterpret_cast<const char*>(bytes_.data()) + first, static_cast<std::size_t>(last - first)};
}

std::optional<PilotView> decodePilot(const PilotRecord& record) {
  PilotView v;
  v.missionsFlown = record.number(record::kMissionsFlown);
  // An empty slot needs no bytes after position 26, but a slot too short to hold that one ends the
  // run instead of counting as empty.
  if (v.missionsFlown == 0) return std::nullopt;
  v.pilotName = std::string(record.bytes(record::kPilotName.position, record::kPilotName.width));
  v.side = record.number(record::kSide);
  v.rank = record.number(record::kRank);
  v.rankTitle = RankTitles(v.side, v.rank);
  v.status = record.number(record::kStatus);
  v.statusWord = StatusWords[v.status];
  // With 0 already ruled out this is at least 1, so it can divide below. Twelve stored missions
  // and status 3 give 13.
  v.missionCount = v.missionsFlown + (v.status == kStatusDead ? 1 : 0);
  // Every type above 32 stands for entry 33, "s assigned".
  v.aircraftType = std::min<int>(record.number(record::kAircraftType), kAssignedAircraft);
  v.lastMissionMonth = record.number(record::kLastMissionMonth);
  const bool retiredAtWarsEnd = v.lastMissionMonth == kLastGridMonth && v.status == kStatusRetired;
  v.lastMissionLabelMonth = retiredAtWarsEnd ? kEndOfWarMonth : v.lastMissionMonth;
  v.lastMissionLabel = MonthLabels[v.lastMissionLabelMonth];
  v.squadron = record.number(record::kSquadron);
  // The lookup takes the stored month, not the label month, since 36 lies past the grid's last
  // month, 35.
  v.aerodrome = AerodromeBySquadronMonth(v.squadron, v.lastMissionMonth);
  v.joinedMonth = record.number(record::kJoinedMonth);
  v.points = record.number(record::kPoints);
  v.personalAircraft = signedWord(record, record::kPersonalAircraft);
  v.personalBalloons = record.number(record::kPersonalBalloons);
  v.personalZeppelins = record.number(record::kPersonalZeppelins);
  v.unitAircraft = signedWord(record, record::kUnitAircraft);
  v.unitBalloons = record.number(record::kUnitBalloons);
  v.unitZeppelins = record.number(record::kUnitZeppelins);
  v.unitLosses = record.number(record::kUnitLosses);
  v.personalTotal = v.personalBalloons + v.personalAircraft + v.personalZeppelins;
  v.unitTotal = v.unitBalloons + v.unitAircraft + v.unitZeppelins;
  // Zero losses give 99 whatever the victories, even none; 9 victories over 2 losses give 4.5.
  v.killLossRatio = v.unitLosses == 0 ? kRatioWithoutLosses : ratio(v.unitTotal, v.unitLosses);
  v.pointsPerMission = ratio(static_cast<int>(v.points), v.missionCount);
  v.victoriesPerMission = ratio(v.personalTotal, v.missionCount);
  return v;
}

}  // namespace rr
