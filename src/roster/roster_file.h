// Reads of the roster file ROSTER.DAT: its record count and its slots.
// Every read opens the file afresh, for reading only, and closes it again;
// nothing is written, and a missing roster is never created.
#pragma once

#include <string>

#include "failure/failure_detail.h"
#include "platform/file_system.h"
#include "roster/pilot_record.h"

namespace rr {

inline const std::string kRosterFileName = "ROSTER.DAT";

class RosterFile {
 public:
  explicit RosterFile(FileSystem& files) : files_(files) {}

  // The count byte at offset 2; a file too short to hold it ends the run.
  int readRosterCount();
  // The bytes of slot n (1 to 255): 124, or fewer at the end of the file.
  PilotRecord readPilotRecord(int pilotNumber);

 private:
  FileSystem& files_;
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
FailureDetail shortRosterDetail(int rosterCount, const RosterExtent& read);

}  // namespace rr
