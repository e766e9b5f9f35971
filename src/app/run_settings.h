// What the three opening questions fix for the whole run.
#pragma once

#include <string>

#include "output/channel.h"

namespace rr {

// Every report of a run is of one layout: the long stats sheet or the
// short one-line-per-pilot report.
enum class ReportLayout { StatsSheet, ShortReport };

struct RunSettings {
  ReportLayout layout = ReportLayout::StatsSheet;
  OutputChannel channel = OutputChannel::File;
  std::string outputFileName;  // as typed; only when the channel is the file
};

}  // namespace rr
