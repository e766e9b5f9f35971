// What a report may be written to, decided in this one place from what the
// file system saw of the folder and the file it opened: a regular file
// (one that exists, or one the run makes), a FIFO, or the null device;
// never a terminal, a device, one of the program's own streams, the
// roster's own name, nor a file made among the system's own folders.
#pragma once

#include <string>

#include "platform/output_rules.h"

namespace rr {

class ReportFileRules : public OutputRules {
 public:
  // `rosterName`: the name the roster is read under in the current folder.
  explicit ReportFileRules(std::string rosterName) : rosterName_(std::move(rosterName)) {}

  void admitPlace(const OutputPlace& place) const override;
  bool mayMake(const OutputPlace& place) const override;
  void admitMissing(const OutputPlace& place) const override;
  void admitLook(const OutputPlace& place, const OpenedLook& look) const override;
  void admitFile(const OutputPlace& place, const OpenedLook& look, OutputFile& opened) const override;

 private:
  // The roster's own name in the current folder: ROSTER.DAT, or the name
  // in other letter case that the roster was found under.
  bool isRosterName(const OutputPlace& place) const;

  std::string rosterName_;
};

}  // namespace rr
