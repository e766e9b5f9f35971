// Maps the file system's failures to error numbers.
#pragma once

#include <string>
#include <utility>

#include "failure/run_stop.h"
#include "platform/file_system.h"

namespace rr {

int errorNumberFor(FileFailure failure);

// Ends the run at `location` for a failure of the file `name`, naming the
// file and giving the system's message (and the file system's hint and
// cause, when it has them).
[[noreturn]] void stopForFile(const FileError& failure, Location location, const std::string& name);

// Runs a file operation on the file `name`; a failure ends the run at
// `location` (stopForFile).
template <typename Operation>
decltype(auto) guardFile(Location location, const std::string& name, Operation&& operation) {
  try {
    return std::forward<Operation>(operation)();
  } catch (const FileError& e) {
    stopForFile(e, location, name);
  }
}

}  // namespace rr
