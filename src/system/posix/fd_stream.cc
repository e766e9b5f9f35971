#include "posix/fd_stream.h"

#include <unistd.h>

#include <cerrno>

namespace rr {

// A stream that cannot be written (a closed pipe) loses the text; the run
// itself goes on, as it would on a screen nobody looks at.
void FdStream::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace rr
