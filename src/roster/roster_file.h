// Reads of the roster file ROSTER.DAT: its record count and its slots.
// Every read opens the file afresh and closes it again; nothing is written.
#pragma once

#include <string>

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

}  // namespace rr
