#include "posix/descriptor_look.h"

#include <cerrno>
#include <optional>

namespace rr {
namespace {

// The null device's number, looked up at the first need and kept: every
// standard stream on a terminal would otherwise ask again.
bool isNullDevice(dev_t device) {
  static const std::optional<dev_t> null = [] {
    struct stat file {};
    return ::stat("/dev/null", &file) == 0 ? std::optional<dev_t>(file.st_rdev) : std::nullopt;
  }();
  return null && device == *null;
}

}  // namespace

DescriptorLook lookAt(int fd) {
  DescriptorLook look;
  look.known = ::fstat(fd, &look.file) == 0;
  if (!look.known) look.error = errno;
  look.nullDevice = look.known && S_ISCHR(look.file.st_mode) && isNullDevice(look.file.st_rdev);
  return look;
}

bool canWait(const DescriptorLook& look) {
  return !look.known || (!S_ISREG(look.file.st_mode) && !S_ISBLK(look.file.st_mode) && !look.nullDevice);
}

bool mayBeTerminal(const DescriptorLook& look) { return !look.known || S_ISCHR(look.file.st_mode); }

bool isPipe(const DescriptorLook& look) {
  return look.known && (S_ISFIFO(look.file.st_mode) || S_ISSOCK(look.file.st_mode));
}

}  // namespace rr
