#include "posix/fd_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "posix/signal_flag.h"

namespace rr {
namespace {

// Whether the descriptor takes bytes now, without waiting.
bool writableNow(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  return ::poll(&ready, 1, 0) == 1 && (ready.revents & POLLOUT) != 0;
}

}  // namespace

// A stream that cannot be written (a full disk, a closed pipe) loses the
// text and remembers why; the run itself goes on, as it would on a screen
// nobody looks at. Once an ending signal has come the stream no longer waits
// for a reader that does not read: the run is ending, and what it still
// shows goes out only as far as the descriptor takes it at once, in pieces
// a pipe takes whole.
void FdStream::write(std::string_view bytes) {
  while (!bytes.empty() && !stuck_) {
    const bool ending = pendingSignal() != 0;
    if (ending && !writableNow(fd_)) {
      stuck_ = true;
      return;
    }
    const std::size_t size = ending && bytes.size() > PIPE_BUF ? PIPE_BUF : bytes.size();
    const ssize_t written = ::write(fd_, bytes.data(), size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (failure_.empty()) failure_ = written < 0 ? std::strerror(errno) : "nothing written";
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace rr
