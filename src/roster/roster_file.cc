/*
 * Reads the roster through a FileSystem and turns each way it can fall short into a stopped run
 * with a detail for the user. readRosterCount settles which file name is used and returns the
 * count; readPilotRecord then reads fixed-size slots under that name, and forEachPilot walks them
 * in order and decodes each. Call readRosterCount first: until then the name is plain ROSTER.DAT,
 * and a roster spelled in other letter case may go unfound.
 */
#include "roster/roster_file.h"

#include <array>
#include <vector>

#include "failure/file_errors.h"

namespace rr {
namespace {

// The count is one byte, so a roster promises 255 pilots at most.
constexpr std::uint32_t kCountOffset = 2;
constexpr std::uint32_t kFirstSlotOffset = 4;

// What a command says of a file that is not there; the screen shows the
// error's number and place, so the closing line need not.
FailureDetail missingRosterDetail(const std::string& path) {
  FailureDetail detail{
      path,
      "No such file or directory",
      {},
      "run roster-report in the folder that holds the game's ROSTER.DAT, or name that folder "
      "with -C"};
  detail.unnumbered = true;
  return detail;
}

FailureDetail tooShortDetail(const std::string& path, std::size_t bytes) {
  // Reached with 0, 1 or 2 bytes, as a third byte would have been the count: 1 gives "1 byte", 2
  // gives "2 bytes".
  const std::string cause = bytes == 0
                                ? "the file is empty"
                                : "the file holds " + std::to_string(bytes) +
                                      (bytes == 1 ? " byte" : " bytes") + ", and the count is its third";
  return {path, {}, cause, {}};
}

// Two or more names that are ROSTER.DAT but for letter case: which one the
// game reads cannot be told, so none is read.
FailureDetail namesAlikeDetail(const std::string& folder, const std::vector<std::string>& names,
                               char separator) {
  std::string listed;
  for (const std::string& name : names) {
    if (!listed.empty()) listed += ", ";
    listed += pathInFolder(folder, name, separator);
  }
  return {listed,
          "several files are named ROSTER.DAT but for letter case",
          {},
          "rename the roster to ROSTER.DAT, or keep only one of them"};
}

}  // namespace

std::optional<std::size_t> RosterFile::readHead(std::span<std::uint8_t> into) {
  return guardFile(kAtRosterCountOpen, shownPath(), [&] { return files_.readAt(name_, 0, into); });
}

int RosterFile::readRosterCount() {
  // Offsets 0 to 2, with the count as the last byte, so any read shorter than the array means that
  // the count itself is missing.
  std::array<std::uint8_t, kCountOffset + 1> head{};
  std::optional<std::size_t> read = readHead(head);
  if (!read) {
    // The folder is listed only after the plain name has failed. Several matches or none end the
    // run; a single match becomes name_, so that the later record reads and shownPath use the same
    // file.
    const std::vector<std::string> alike =
        guardFile(kAtRosterCountOpen, shownPath(), [&] { return files_.namesInOtherCase(kRosterFileName); });
    if (alike.size() > 1)
      stopRun(kRecordTooShort, kAtRosterCountByte,
              namesAlikeDetail(folder_, alike, files_.folderSeparator()));
    if (alike.empty()) stopRun(kRecordTooShort, kAtRosterCountByte, missingRosterDetail(shownPath()));
    name_ = alike.front();
    read = readHead(head);
    // Gone between the look at the folder and the read.
    if (!read) stopRun(kRecordTooShort, kAtRosterCountByte, missingRosterDetail(shownPath()));
  }
  if (*read < head.size()) stopRun(kRecordTooShort, kAtRosterCountByte, tooShortDetail(shownPath(), *read));
  return head[kCountOffset];
}

PilotRecord RosterFile::readPilotRecord(int pilotNumber) {
  // Slots count from 1: slot 1 starts at 4, slot 2 at 124 + 4 = 128, slot 255 at 254 * 124 + 4 =
  // 31500. The sum is unsigned, so a number below 1 would wrap to a huge offset.
  const auto offset = static_cast<std::uint32_t>(pilotNumber - 1) * PilotRecord::kSize + kFirstSlotOffset;
  std::array<std::uint8_t, PilotRecord::kSize> bytes{};
  const std::optional<std::size_t> read =
      guardFile(kAtRecordOpen, shownPath(), [&] { return files_.readAt(name_, offset, bytes); });
  // A roster gone since the count was read holds no bytes of any record.
  return PilotRecord(bytes.data(), read.value_or(0));
}

std::string RosterFile::shownPath() const { return pathInFolder(folder_, name_, files_.folderSeparator()); }

FailureDetail shortRosterDetail(const std::string& rosterPath, int rosterCount, const RosterExtent& read) {
  std::string cause = "its count promises " + std::to_string(rosterCount) +
                      (rosterCount == 1 ? " pilot" : " pilots") + ", the file holds " +
                      std::to_string(read.wholeRecords);
  // With 2 whole records and 40 bytes more this ends in "the file holds 2 and 40 of the 124 bytes
  // of the next".
  if (read.partBytes > 0) {
    cause += " and " + std::to_string(read.partBytes) + " of the " + std::to_string(PilotRecord::kSize) +
             " bytes of the next";
  }
  return {rosterPath, {}, std::move(cause), {}};
}

void forEachPilot(RosterFile& roster, int rosterCount,
                  const std::function<void(int slot, const PilotRecord&, const PilotView&)>& visit) {
  RosterExtent read;
  for (int slot = 1; slot <= rosterCount; ++slot) {
    const PilotRecord record = roster.readPilotRecord(slot);
    // Added before the decoding, so that the error's text also counts the record that fails in it.
    read.add(record.size());
    try {
      const std::optional<PilotView> view = decodePilot(record);
      if (view) visit(slot, record, *view);
    } catch (RunStop& stop) {
      // Other errors keep the detail they came with. The stop is caught by reference, so the bare
      // throw passes on the changed detail.
      if (stop.error == kRecordTooShort)
        stop.detail = shortRosterDetail(roster.shownPath(), rosterCount, read);
      throw;
    }
  }
}

std::string pathInFolder(const std::string& folder, const std::string& name, char separator) {
  if (folder.empty()) return name;
  const char last = folder.back();
  // "../empty/" gets no second separator, whichever of the two kinds it ends in.
  if (last == '/' || last == '\\') return folder + name;
  const bool slashes = folder.find('/') != std::string::npos;
  const bool backslashes = folder.find('\\') != std::string::npos;
  if (slashes != backslashes) separator = slashes ? '/' : '\\';
  return folder + separator + name;
}

}  // namespace rr
