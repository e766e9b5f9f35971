// The write system call of the output file, the standard streams and the
// parallel port, defined in each POSIX system's folder (linux/write_call.cc):
// the C library's write() may do more than the call, as glibc's does once a
// second thread (the helper's) has started, making every call a
// cancellation point, work for nothing in a program that never cancels a
// thread.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace rr {

// As write(): the number of bytes taken, or -1 with errno set.
ssize_t writeCall(int fd, const void* bytes, std::size_t size);

}  // namespace rr
