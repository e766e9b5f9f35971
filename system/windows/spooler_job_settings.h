// What -n and -o ask of a print job, in the terms of the Windows spooler's
// job settings (a DEVMODE): the copies, the paper and the sides. The
// spooler takes no other option of the command line, and a run that asks
// for one is a usage error that says what it takes.
#pragma once

#include <string>

#include "platform/program_options.h"

namespace rr {

// Each 0 leaves the printer's own setting.
struct SpoolerJobSettings {
  short copies = 0;
  short paperSize = 0;  // a DMPAPER_ value
  short duplex = 0;     // a DMDUP_ value

  bool empty() const { return copies == 0 && paperSize == 0 && duplex == 0; }
};

struct SpoolerJobChoice {
  SpoolerJobSettings settings;
  std::string refused;  // the first -o word the spooler cannot take; empty when none
};

// What the spooler takes, in words for the usage error.
inline constexpr const char* kSpoolerJobOptions =
    "the Windows print spooler's job settings take media=A4, A3, A5, Letter, Legal, Executive or Tabloid "
    "(or their PWG names, such as iso_a4_210x297mm) and sides=one-sided, two-sided-long-edge or "
    "two-sided-short-edge; -n gives the copies";

// Reads each -o word as NAME=VALUE options apart by blanks, as lp reads
// them without quotes.
SpoolerJobChoice spoolerJobSettings(const JobSettings& job);

}  // namespace rr
