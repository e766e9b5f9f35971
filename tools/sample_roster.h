// Builds roster files of invented pilots: the sample roster that the quick
// start runs on, and the rosters that the tests and the benchmark use.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "roster/record_layout.h"

namespace rr::sample {

inline constexpr int kRecordSize = record::kSize;

// One 124-byte pilot record, set field by field; positions count from 1.
class PilotBuilder {
 public:
  PilotBuilder();

  PilotBuilder& name(std::string_view name);  // padded with NUL bytes to 16
  PilotBuilder& side(int side);
  PilotBuilder& rank(int rank);
  PilotBuilder& status(int status);
  PilotBuilder& aircraft(int type);
  PilotBuilder& lastMission(int month);
  PilotBuilder& missions(int missions);
  PilotBuilder& squadron(int squadron);
  PilotBuilder& joined(int month);
  PilotBuilder& frenchUnitMissions(int missions);
  PilotBuilder& boardsOfInquiry(int boards);
  PilotBuilder& points(int points);
  PilotBuilder& personal(int aircraft, int balloons, int zeppelins);
  PilotBuilder& unit(int aircraft, int balloons, int zeppelins);
  PilotBuilder& friendlyDowned(int count);
  PilotBuilder& unitLosses(int losses);
  // Any byte by its position, for decorations, ace kills and odd values.
  PilotBuilder& byte(int position, int value);

  const std::array<std::uint8_t, kRecordSize>& bytes() const { return bytes_; }

 private:
  PilotBuilder& word(int lowPosition, int value);

  std::array<std::uint8_t, kRecordSize> bytes_{};
};

// The file's bytes: the header with the count, then the records.
std::string rosterBytes(const std::vector<PilotBuilder>& pilots);
// The header claims `count` slots whatever the records hold.
std::string rosterBytes(const std::vector<PilotBuilder>& pilots, int count);

// The sample roster: a dozen invented pilots of both sides.
std::vector<PilotBuilder> samplePilots();
// `count` pilots (up to 255), the sample's pilots over and over.
std::vector<PilotBuilder> manyPilots(int count);

}  // namespace rr::sample
