// Maps the file system's failures to error numbers.
#pragma once

#include <string>
#include <utility>

#include "failure/run_stop.h"
#include "platform/file_system.h"

namespace rr {

int errorNumberFor(FileFailure failure);

// Runs a file operation on the file `name`; a failure ends the run at
// `location`, naming the file and giving the system's message (and the
// file system's hint and cause, when it has them).
template <typename Operation>
decltype(auto) guardFile(Location location, const std::string& name, Operation&& operation) {
  try {
    return std::forward<Operation>(operation)();
  } catch (const FileError& e) {
    FailureDetail detail{name, e.systemMessage, e.cause, e.hint};
    detail.fileFailure = e.failure;
    stopRun(errorNumberFor(e.failure), location, std::move(detail));
  }
}

}  // namespace rr
