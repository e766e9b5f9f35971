// Where an opened folder is, told from the folder itself (its device and
// inode, and those of the folders above it), not from a name that could be
// switched to another folder between a look and an open.
#pragma once

#include <sys/stat.h>

#include <string_view>

namespace rr {

// Closes the descriptor it holds when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// Opens the folder `path` from the open folder `from`: the descriptor, or
// -1 with errno set. The caller's own open, so that every open on the way
// gives way as its others do.
using OpenFolder = int (*)(int from, const char* path);

// The system's own folder ("/dev", "/proc" or "/sys") that the open folder
// `folder`, as `look` found it, is or lies in, found by going up through
// `..` to the root, each folder above opened by `open`; empty when it is
// none of them. False, with errno set, when a folder on the way cannot be
// looked at.
bool systemFolderOf(int folder, const struct stat& look, std::string_view& systemFolder, OpenFolder open);

// The system's own folder that the absolute path `path` names, or lies
// in, by its text: for a link whose folder does not exist.
std::string_view systemFolderNamed(std::string_view path);

}  // namespace rr
