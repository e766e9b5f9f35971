#include "roster/roster_file.h"

#include <array>

#include "failure/file_errors.h"

namespace rr {
namespace {

constexpr std::uint32_t kCountOffset = 2;
constexpr std::uint32_t kFirstSlotOffset = 4;

}  // namespace

int RosterFile::readRosterCount() {
  std::array<std::uint8_t, 1> count{};
  const std::size_t read =
      guardFile(kAtRosterCountOpen, [&] { return files_.readAt(kRosterFileName, kCountOffset, count); });
  if (read == 0) stopRun(kRecordTooShort, kAtRosterCountByte);
  return count[0];
}

PilotRecord RosterFile::readPilotRecord(int pilotNumber) {
  const auto offset = static_cast<std::uint32_t>(pilotNumber - 1) * PilotRecord::kSize + kFirstSlotOffset;
  std::array<std::uint8_t, PilotRecord::kSize> bytes{};
  const std::size_t read =
      guardFile(kAtRecordOpen, [&] { return files_.readAt(kRosterFileName, offset, bytes); });
  return PilotRecord(bytes.data(), read);
}

}  // namespace rr
