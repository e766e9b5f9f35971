#include "posix/descriptor_look.h"

#include <cerrno>

namespace rr {

DescriptorLook lookAt(int fd) {
  DescriptorLook look;
  look.known = ::fstat(fd, &look.file) == 0;
  if (!look.known) look.error = errno;
  if (look.known && S_ISCHR(look.file.st_mode)) {
    struct stat null {};
    look.nullDevice = ::stat("/dev/null", &null) == 0 && look.file.st_rdev == null.st_rdev;
  }
  return look;
}

bool canWait(const DescriptorLook& look) {
  return !look.known || (!S_ISREG(look.file.st_mode) && !S_ISBLK(look.file.st_mode) && !look.nullDevice);
}

bool isPipe(const DescriptorLook& look) {
  return look.known && (S_ISFIFO(look.file.st_mode) || S_ISSOCK(look.file.st_mode));
}

}  // namespace rr
