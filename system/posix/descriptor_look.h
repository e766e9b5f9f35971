// One look (fstat) at an open descriptor, kept and shared by everything
// that asks what the descriptor is: whether writes to it may wait, whether
// it is a pipe, whether it is the null device or one of the program's own
// streams.
#pragma once

#include <sys/stat.h>

namespace rr {

struct DescriptorLook {
  bool known = false;  // fstat() told what the file is
  int error = 0;       // the errno of a look that failed
  struct stat file {};
  bool nullDevice = false;  // the null device, which keeps nothing and never waits
};

// Looks at `fd` once; the null device is told by its device number, that
// of /dev/null, asked once and only for a character device.
DescriptorLook lookAt(int fd);

// Whether a read or write on the file can wait on someone else: on
// anything but a regular file, a block device or the null device (and on
// what cannot be told).
bool canWait(const DescriptorLook& look);
// Whether the file may be a terminal, and so is worth asking isatty():
// a character device, or what cannot be told.
bool mayBeTerminal(const DescriptorLook& look);
// Whether the file is a pipe or a socket: one ready for writing takes
// PIPE_BUF bytes without waiting.
bool isPipe(const DescriptorLook& look);
// Whether `file` is the file of that device and inode: an inode number is
// only one file's on its own device.
inline bool sameFile(dev_t device, ino_t inode, const struct stat& file) {
  return file.st_dev == device && file.st_ino == inode;
}

}  // namespace rr
