#include "posix/fd_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rr {

// A stream that cannot be written (a full disk, a closed pipe) loses the
// text and remembers why; the run itself goes on, as it would on a screen
// nobody looks at.
void FdStream::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (failure_.empty()) failure_ = written < 0 ? std::strerror(errno) : "nothing written";
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace rr
