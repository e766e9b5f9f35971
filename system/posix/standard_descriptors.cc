#include "posix/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace rr {

// The look tells a closed descriptor too: fstat() fails with EBADF.
std::array<DescriptorLook, 3> reserveStandardDescriptors() {
  std::array<DescriptorLook, 3> looks;
  for (int fd = 0; fd <= 2; ++fd) {
    DescriptorLook& look = looks[static_cast<std::size_t>(fd)];
    look = lookAt(fd);
    if (look.known || look.error != EBADF) continue;
    // The lowest free number is `fd` itself, the ones below being taken.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
    look = lookAt(fd);
  }
  return looks;
}

}  // namespace rr
