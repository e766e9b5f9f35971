/*
 * Keeps the device and inode of each standard stream that is not the null device, then compares an
 * opened file's look with them. One stream that could not be looked at makes streamOf() throw.
 */
#include "posix/own_streams.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <string>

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
    // Null and unseen streams count too: with input on the null device, the next look is still
    // named "standard output".
    ++position;
  }
}

std::string_view OwnStreams::streamOf(const DescriptorLook& look) const {
  if (unseenError_ != 0) {
    FileError unseen = fileErrorFor(unseenError_);
    unseen.systemMessage =
        "the program's own " + std::string(unseen_) + " cannot be looked at: " + unseen.systemMessage;
    throw unseen;
  }
  for (const Stream& own : files_) {
    // The first match wins: output and error sent to one file give "standard output".
    if (sameFile(own.device, own.inode, look.file)) return own.name;
  }
  return {};
}

}  // namespace rr
