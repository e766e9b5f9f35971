// One pilot's slot of the roster file, and the view decoded from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "failure/run_stop.h"
#include "roster/record_layout.h"

namespace rr {

// The bytes of one roster slot, positions counted from 1. A slot that runs
// past the end of the file holds fewer than 124 bytes, possibly none.
class PilotRecord {
 public:
  static constexpr int kSize = record::kSize;

  PilotRecord() = default;
  PilotRecord(const std::uint8_t* bytes, std::size_t count);

  int size() const { return static_cast<int>(size_); }
  // The byte at a 1-based position; one beyond the bytes read ends the run
  // with error 5 at `location`.
  std::uint8_t at(int position, Location location = kAtRecordByte) const {
    if (position < 1 || position > size()) stopShort(location);
    return bytes_[static_cast<std::size_t>(position - 1)];
  }
  // A field as an unsigned number, its low byte first, taken byte by byte
  // from the lowest as at() takes them.
  int number(record::Field field, Location location = kAtRecordByte) const;
  // Up to `count` bytes from `position`, fewer when the record is short.
  std::string_view bytes(int position, int count) const;

 private:
  [[noreturn]] static void stopShort(Location location);

  std::array<std::uint8_t, kSize> bytes_{};
  std::size_t size_ = 0;
};

inline constexpr int kStatusRetired = 1;
inline constexpr int kStatusDead = 3;
inline constexpr int kSideGerman = 0;
inline constexpr int kSideAllied = 1;

struct PilotView {
  std::string pilotName;  // the 16 bytes as stored, fill bytes included
  int side = 0;
  int rank = 0;
  std::string_view rankTitle;
  int status = 0;
  std::string_view statusWord;
  int missionsFlown = 0;  // as stored: never 0 in a view
  int missionCount =
      0;  // the divisor of the per-mission ratios: one more for a pilot who died on his last mission
  int aircraftType = 0;
  int lastMissionMonth = 0;
  // The month whose label shows the last mission: the war's end, month 36,
  // for a pilot who retired in its last month.
  int lastMissionLabelMonth = 0;
  std::string_view lastMissionLabel;
  int squadron = 0;
  int aerodrome = 0;  // an index of AerodromeNames; -1 outside the grid
  int joinedMonth = 0;
  long points = 0;
  int personalAircraft = 0;
  int personalBalloons = 0;
  int personalZeppelins = 0;
  int personalTotal = 0;
  int unitAircraft = 0;
  int unitBalloons = 0;
  int unitZeppelins = 0;
  int unitTotal = 0;
  int unitLosses = 0;
  float killLossRatio = 0;
  float pointsPerMission = 0;
  float victoriesPerMission = 0;
};

// No view for an empty slot (no missions flown). Bytes are taken in the
// order that decides which missing byte of a short record fails first.
std::optional<PilotView> decodePilot(const PilotRecord& record);

}  // namespace rr
