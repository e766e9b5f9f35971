// A folder's path as the system resolves it for an open, defined in each
// POSIX system's own folder (linux/real_folder.cc): POSIX.1-2008 leaves
// realpath() to its XSI option.
#pragma once

#include <optional>
#include <string>

namespace rr {

// The absolute path of the existing folder `name`, its links and `..`
// followed as an open follows them; nothing, with errno set, when it
// cannot be told.
std::optional<std::string> realFolder(const std::string& name);

}  // namespace rr
