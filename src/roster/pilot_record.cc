#include "roster/pilot_record.h"

#include <algorithm>

#include "tables/reference_tables.h"

namespace rr {
namespace {

constexpr int kMissionsFlownAt = 26;
constexpr int kNameLength = 16;
constexpr int kAssignedAircraft = 33;
constexpr int kLastGridMonth = 35;
constexpr int kEndOfWarMonth = 36;
constexpr float kRatioWithoutLosses = 99.0F;

int unsignedWord(const PilotRecord& record, int lowPosition) {
  const int low = record.at(lowPosition);
  return record.at(lowPosition + 1) * 256 + low;
}

int signedWord(const PilotRecord& record, int lowPosition) {
  const int word = unsignedWord(record, lowPosition);
  return word >= 0x8000 ? word - 0x10000 : word;
}

// The quotient of two whole numbers, rounded once to single precision.
float ratio(int dividend, int divisor) {
  return static_cast<float>(dividend) / static_cast<float>(divisor);
}

}  // namespace

PilotRecord::PilotRecord(const std::uint8_t* bytes, std::size_t count)
    : size_(std::min<std::size_t>(count, kSize)) {
  std::copy(bytes, bytes + size_, bytes_.begin());
}

std::uint8_t PilotRecord::at(int position, Location location) const {
  if (position < 1 || position > size()) stopRun(kRecordTooShort, location);
  return bytes_[static_cast<std::size_t>(position - 1)];
}

std::string_view PilotRecord::bytes(int position, int count) const {
  const int first = std::clamp(position - 1, 0, size());
  const int last = std::clamp(position - 1 + count, first, size());
  return {reinterpret_cast<const char*>(bytes_.data()) + first, static_cast<std::size_t>(last - first)};
}

std::optional<PilotView> decodePilot(const PilotRecord& record) {
  PilotView v;
  v.missionsFlown = record.at(kMissionsFlownAt);
  if (v.missionsFlown == 0) return std::nullopt;
  v.pilotName = std::string(record.bytes(1, kNameLength));
  v.side = record.at(18);
  v.rank = record.at(19);
  v.rankTitle = RankTitles(v.side, v.rank);
  v.status = record.at(20);
  v.statusWord = StatusWords[v.status];
  v.missionCount = v.missionsFlown + (v.status == kStatusDead ? 1 : 0);
  // Every type above 32 stands for entry 33, "s assigned".
  v.aircraftType = std::min<int>(record.at(21), kAssignedAircraft);
  v.lastMissionMonth = record.at(24);
  const bool retiredAtWarsEnd = v.lastMissionMonth == kLastGridMonth && v.status == kStatusRetired;
  v.lastMissionLabel = MonthLabels[retiredAtWarsEnd ? kEndOfWarMonth : v.lastMissionMonth];
  v.squadron = record.at(31);
  v.aerodrome = AerodromeBySquadronMonth(v.squadron, v.lastMissionMonth);
  v.joinedMonth = record.at(33);
  v.points = unsignedWord(record, 80);
  v.personalAircraft = signedWord(record, 84);
  v.personalBalloons = record.at(86);
  v.personalZeppelins = record.at(88);
  v.unitAircraft = signedWord(record, 90);
  v.unitBalloons = record.at(92);
  v.unitZeppelins = record.at(94);
  v.unitLosses = record.at(98);
  v.personalTotal = v.personalBalloons + v.personalAircraft + v.personalZeppelins;
  v.unitTotal = v.unitBalloons + v.unitAircraft + v.unitZeppelins;
  v.killLossRatio = v.unitLosses == 0 ? kRatioWithoutLosses : ratio(v.unitTotal, v.unitLosses);
  v.pointsPerMission = ratio(static_cast<int>(v.points), v.missionCount);
  v.victoriesPerMission = ratio(v.personalTotal, v.missionCount);
  return v;
}

}  // namespace rr
