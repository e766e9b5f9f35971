// What is known about a failure beyond its error number and location: the
// line on standard error at the end of the run tells it. Every part may be
// empty; the parts come from where the failure is known (the file system
// knows the system's message, the printer port which printer it tried).
#pragma once

#include <optional>
#include <string>

#include "platform/file_failure.h"

namespace rr {

struct FailureDetail {
  std::string subject = {};        // the file or printer involved, as the user knows it
  std::string systemMessage = {};  // the system's own words for the failure
  std::string cause = {};          // what else is known: what was tried, what the roster holds
  std::string hint = {};           // what the user can do, when the usual hint would mislead
  // The line names the file and the words alone, as a command says that a
  // file is not there; the error's number and place are on the screen.
  bool unnumbered = false;
  // What was tried after the failure told, and how it failed: said last,
  // after the hint, as it is not what the user asked for.
  std::string triedAfter = {};
  // A file operation's failure, whose kind can call for its own hint.
  std::optional<FileFailure> fileFailure = {};
};

}  // namespace rr
