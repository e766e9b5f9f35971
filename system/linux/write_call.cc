#include "posix/write_call.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace rr {

// The bare system call: glibc's write() brackets it with the cancellation
// bookkeeping of a thread that is never cancelled, once the helper thread
// has started.
ssize_t writeCall(int fd, const void* bytes, std::size_t size) {
  return ::syscall(SYS_write, fd, bytes, size);
}

}  // namespace rr
