// The file failures that errno values stand for, as every file operation of
// the POSIX layer throws them.
#pragma once

#include "platform/file_failure.h"

namespace rr {

// The failure that an errno value stands for.
FileFailure fileFailureFor(int errorNumber);

// The FileError for an errno value, with the system's words for it.
FileError fileErrorFor(int errorNumber);

}  // namespace rr
