// The files that the program's own standard input, output and error are,
// as they were at the start. An output file that is one of them would mix
// the reports into the screen's transcript, or write into the program's
// own input and wait there for ever; one that is a terminal would put a
// roster's bytes on a screen raw.
#pragma once

#include <sys/types.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "posix/descriptor_look.h"

namespace rr {

class OwnStreams {
 public:
  // The files open as `descriptors` now, taken as standard input, output
  // and error in that order (at most three). The null device is left out:
  // it keeps nothing and waits on nothing, so naming it harms no stream.
  explicit OwnStreams(std::initializer_list<int> descriptors = {0, 1, 2});
  // The same from the looks already taken at the descriptors, in that order.
  explicit OwnStreams(std::span<const DescriptorLook> looks);

  // Which stream the open file, as `look` found it, is: "standard output";
  // empty when it is none of them. When a stream could not be looked at,
  // this cannot be told: its failure is thrown instead.
  std::string_view streamOf(const DescriptorLook& look) const;

 private:
  struct Stream {
    dev_t device;
    ino_t inode;
    std::string_view name;  // "standard output"
  };
  std::vector<Stream> files_;
  // A stream whose status look failed, and the errno it failed with.
  std::string_view unseen_;
  int unseenError_ = 0;
};

}  // namespace rr
