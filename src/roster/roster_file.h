// Reads of the roster file ROSTER.DAT: its record count and its slots.
// Every read opens the file afresh, for reading only, and closes it again;
// nothing is written, and a missing roster is never created.
#pragma once

#include <functional>
#include <string>

#include "failure/failure_detail.h"
#include "platform/file_system.h"
#include "roster/pilot_record.h"

namespace rr {

inline const std::string kRosterFileName = "ROSTER.DAT";

class RosterFile {
 public:
  // `folder`: the folder the run was sent to (-C) as the user typed it,
  // for the path that the closing line names; empty for the current one.
  explicit RosterFile(FileSystem& files, std::string folder = {})
      : files_(files), folder_(std::move(folder)) {}

  // The count byte at offset 2; a file too short to hold it ends the run.
  // Finds the roster first: ROSTER.DAT, or else the one file whose name
  // is that in other letter case, as the game's own system ignores case.
  int readRosterCount();
  // The bytes of slot n (1 to 255): 124, or fewer at the end of the file.
  PilotRecord readPilotRecord(int pilotNumber);
  // The name the roster is read under: ROSTER.DAT until the count is read.
  const std::string& name() const { return name_; }
  // The roster's path as the user would type it: "../empty/ROSTER.DAT".
  std::string shownPath() const;

 private:
  // Reads the bytes before the count and the count; nothing when missing.
  std::optional<std::size_t> readHead(std::span<std::uint8_t> into);

  FileSystem& files_;
  std::string folder_;
  std::string name_ = kRosterFileName;
};

// How much of the roster's records the run has read: the whole records,
// and the bytes of the first record that was cut short.
struct RosterExtent {
  int wholeRecords = 0;
  int partBytes = 0;

  void add(int recordBytes) {
    if (recordBytes == PilotRecord::kSize) {
      ++wholeRecords;
    } else if (partBytes == 0) {
      partBytes = recordBytes;
    }
  }
};

// The roster named, and what its count promises against what it holds:
// "its count promises 3 pilots, the file holds 2".
FailureDetail shortRosterDetail(const std::string& rosterPath, int rosterCount, const RosterExtent& read);

// Reads slots 1 to `rosterCount` in order and hands each pilot, decoded,
// to `visit` with his slot's number; an empty slot is passed over. A byte
// missing from a record, in the decoding or in what `visit` takes from it,
// ends the run, and the error then tells how much of the roster is there.
void forEachPilot(RosterFile& roster, int rosterCount,
                  const std::function<void(int slot, const PilotRecord&, const PilotView&)>& visit);

// `name` in the folder as typed: "../empty" and "ROSTER.DAT" give
// "../empty/ROSTER.DAT". The separator is the one the folder has ("..\empty"
// gives "..\empty\ROSTER.DAT"), `separator` when it has none or both.
std::string pathInFolder(const std::string& folder, const std::string& name, char separator = '/');

}  // namespace rr
