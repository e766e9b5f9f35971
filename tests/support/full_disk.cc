#include "support/full_disk.h"

#include <fcntl.h>
#include <unistd.h>
#if defined(__linux__)
#include <sched.h>
#include <sys/mount.h>
#endif

#include <string>

namespace rr::test {
namespace {

#if defined(__linux__)
// The test process's own mount namespace, taken once, its mounts private
// so that nothing mounted in it reaches the machine's.
bool ownMountNamespace() {
  static const bool taken = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return taken;
}

// Fills the file system at `folder` with one file as large as it takes.
bool fill(const std::string& folder) {
  const int fd = ::open((folder + "/FILLER").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const std::string page(4096, 'x');
  while (::write(fd, page.data(), page.size()) > 0) {
  }
  ::close(fd);
  return true;
}
#endif

}  // namespace

FullDisk::FullDisk(std::string folder) : folder_(std::move(folder)) {
#if defined(__linux__)
  mounted_ = ownMountNamespace() && ::mount("none", folder_.c_str(), "tmpfs", 0, "size=4k") == 0;
  if (mounted_ && !fill(folder_)) {
    ::umount2(folder_.c_str(), MNT_DETACH);
    mounted_ = false;
  }
#endif
}

FullDisk::~FullDisk() {
#if defined(__linux__)
  if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
#endif
}

}  // namespace rr::test
