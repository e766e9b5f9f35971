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

std::vector<DescriptorLook> looksAt(std::initializer_list<int> descriptors) {
  std::vector<DescriptorLook> looks;
  for (const int fd : descriptors) looks.push_back(lookAt(fd));
  return looks;
}

}  // namespace

OwnStreams::OwnStreams(std::initializer_list<int> descriptors) : OwnStreams(looksAt(descriptors)) {}

OwnStreams::OwnStreams(std::span<const DescriptorLook> looks) {
  std::size_t position = 0;
  for (const DescriptorLook& look : looks) {
    if (!look.known) {
      unseen_ = kStreamNames.at(position);
      unseenError_ = look.error;
    } else if (!look.nullDevice) {
      files_.push_back({look.file.st_dev, look.file.st_ino, kStreamNames.at(position)});
    }
    ++position;
  }
}

void OwnStreams::refuseAsOutput(int fd, const DescriptorLook& look) const {
  if (mayBeTerminal(look) && ::isatty(fd) == 1) {
    throw terminalRefused();
  }
  if (unseenError_ != 0) {
    FileError unseen = fileErrorFor(unseenError_);
    unseen.systemMessage =
        "the program's own " + std::string(unseen_) + " cannot be looked at: " + unseen.systemMessage;
    throw unseen;
  }
  for (const Stream& own : files_) {
    if (own.device == look.file.st_dev && own.inode == look.file.st_ino) {
      throw ownStreamRefused(own.name);
    }
  }
}

}  // namespace rr
