#include "posix/own_streams.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "common/stream_refusals.h"
#include "posix/file_failures.h"

namespace rr {
namespace {

constexpr std::array<std::string_view, 3> kStreamNames = {"standard input", "standard output",
                                                          "standard error"};

bool isNullDevice(const struct stat& file) {
  struct stat null {};
  return S_ISCHR(file.st_mode) && ::stat("/dev/null", &null) == 0 && file.st_rdev == null.st_rdev;
}

}  // namespace

OwnStreams::OwnStreams(std::initializer_list<int> descriptors) {
  std::size_t position = 0;
  for (const int fd : descriptors) {
    struct stat file {};
    if (::fstat(fd, &file) != 0) {
      unseen_ = kStreamNames.at(position);
      unseenError_ = errno;
    } else if (!isNullDevice(file)) {
      files_.push_back({file.st_dev, file.st_ino, kStreamNames.at(position)});
    }
    ++position;
  }
}

void OwnStreams::refuseAsOutput(int fd, const struct stat& file) const {
  if (::isatty(fd) == 1) {
    throw terminalRefused();
  }
  if (unseenError_ != 0) {
    FileError unseen = fileErrorFor(unseenError_);
    unseen.systemMessage =
        "the program's own " + std::string(unseen_) + " cannot be looked at: " + unseen.systemMessage;
    throw unseen;
  }
  for (const Stream& own : files_) {
    if (own.device == file.st_dev && own.inode == file.st_ino) {
      throw ownStreamRefused(own.name);
    }
  }
}

}  // namespace rr
