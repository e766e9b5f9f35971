// The POSIX system with its settings: the program's own are the defaults,
// and a build for the printing tests chooses a short answer timeout.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/system.h"

namespace rr {

struct PosixSystemSettings {
  // How long the run waits for one answer of the print service.
  std::chrono::milliseconds printAnswerTimeout{5000};
  // The queue that -P names, over every default.
  std::optional<NamedPrinter> printer;
  // What -n and -o ask of the job.
  JobSettings job;
};

std::unique_ptr<System> openPosixSystem(const PosixSystemSettings& settings);

}  // namespace rr
