// A folder on a file system with no room left, for the failures of a full
// disk: a tmpfs of one page, filled, mounted in a mount namespace that the
// test process takes of its own, so that nothing of the machine's mounts
// changes. Needs root on Linux; elsewhere there is none.
#pragma once

#include <string>

namespace rr::test {

class FullDisk {
 public:
  // Mounts the full file system on the existing empty folder `folder`.
  explicit FullDisk(std::string folder);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // Whether the folder is on the full file system; false without root.
  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

}  // namespace rr::test
