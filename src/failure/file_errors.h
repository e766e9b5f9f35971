// Maps the file system's failures to error numbers.
#pragma once

#include <utility>

#include "failure/run_stop.h"
#include "platform/file_system.h"

namespace rr {

int errorNumberFor(FileFailure failure);

// Runs a file operation; a failure ends the run at `location`.
template <typename Operation>
decltype(auto) guardFile(Location location, Operation&& operation) {
  try {
    return std::forward<Operation>(operation)();
  } catch (const FileError& e) {
    stopRun(errorNumberFor(e.failure), location);
  }
}

}  // namespace rr
