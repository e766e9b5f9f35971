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
  const std::optional<std::size_t> read = guardFile(kAtRosterCountOpen, kRosterFileName, [&] {
    return files_.readAt(kRosterFileName, kCountOffset, count);
  });
  // A missing roster reads as an empty one: it has no count byte either.
  if (read.value_or(0) == 0) {
    FailureDetail detail{kRosterFileName, {}, {}, {}};
    if (!read) detail.cause = "there is no ROSTER.DAT here";
    stopRun(kRecordTooShort, kAtRosterCountByte, std::move(detail));
  }
  return count[0];
}

PilotRecord RosterFile::readPilotRecord(int pilotNumber) {
  const auto offset = static_cast<std::uint32_t>(pilotNumber - 1) * PilotRecord::kSize + kFirstSlotOffset;
  std::array<std::uint8_t, PilotRecord::kSize> bytes{};
  const std::optional<std::size_t> read = guardFile(
      kAtRecordOpen, kRosterFileName, [&] { return files_.readAt(kRosterFileName, offset, bytes); });
  // A roster gone since the count was read holds no bytes of any record.
  return PilotRecord(bytes.data(), read.value_or(0));
}

FailureDetail shortRosterDetail(int rosterCount, const RosterExtent& read) {
  std::string cause = "its count promises " + std::to_string(rosterCount) +
                      (rosterCount == 1 ? " pilot" : " pilots") + ", the file holds " +
                      std::to_string(read.wholeRecords);
  if (read.partBytes > 0) {
    cause += " and " + std::to_string(read.partBytes) + " of the " + std::to_string(PilotRecord::kSize) +
             " bytes of the next";
  }
  return {kRosterFileName, {}, std::move(cause), {}};
}

}  // namespace rr
