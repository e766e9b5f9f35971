#include "posix/fd_stream.h"

#include <cerrno>
#include <cstring>

#include "posix/descriptor_wait.h"
#include "posix/signals.h"

namespace rr {

FdStream::FdStream(int fd, const DescriptorLook& look)
    : fd_(fd), canWait_(canWait(look)), pipe_(isPipe(look)) {}

// A stream that cannot be written (a full disk, a closed pipe) loses the
// text and remembers why; the run itself goes on, as it would on a screen
// nobody looks at. A stream that can wait on its reader (a pipe, a
// terminal) and would wait now is waited on in pselect() first, and a pipe
// is written in pieces that it takes whole once ready, so that an ending
// signal, whenever it comes, ends a wait rather than a write that waits on;
// a write that the stream takes at once goes straight out, and a file or
// the null device is never waited on. A terminal gets a refresh in one
// write. Once an ending signal has come the stream no longer waits for a
// reader that does not read: the run is ending, and what it still shows
// goes out only as far as the descriptor takes it at once.
void FdStream::write(std::string_view bytes) {
  if (stuck_) return;
  WriteEnd end = writeDescriptor(fd_, bytes, canWait_, pipe_,
                                 pendingSignal() == 0 ? WriteWaits::UntilEndingSignal : WriteWaits::Never);
  if (end == WriteEnd::EndingSignal) end = writeDescriptor(fd_, bytes, canWait_, pipe_, WriteWaits::Never);
  if (end == WriteEnd::WouldWait) stuck_ = true;
  if ((end == WriteEnd::Failed || end == WriteEnd::NothingTaken) && failure_.empty()) {
    failure_ = end == WriteEnd::Failed ? std::strerror(errno) : "nothing written";
  }
}

int FdStream::interruptedBy() const { return pendingSignal(); }

}  // namespace rr
