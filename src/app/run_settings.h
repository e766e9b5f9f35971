// What the three opening questions fix for the whole run.
#pragma once

#include <string>

#include "output/channel.h"

namespace rr {

struct RunSettings {
  bool shortReport = false;
  OutputChannel channel = OutputChannel::File;
  std::string outputFileName;  // as typed; only when the channel is the file
};

}  // namespace rr
