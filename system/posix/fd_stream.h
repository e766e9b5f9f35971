// A TextStream on a file descriptor: standard output or standard error.
#pragma once

#include "platform/text_stream.h"
#include "posix/descriptor_look.h"

namespace rr {

class FdStream : public TextStream {
 public:
  // `look`: what the descriptor is, as looked at once at the start.
  FdStream(int fd, const DescriptorLook& look);
  explicit FdStream(int fd) : FdStream(fd, lookAt(fd)) {}
  void write(std::string_view bytes) override;
  std::string failure() const override { return failure_; }
  int interruptedBy() const override;

 private:
  int fd_;
  bool canWait_;  // a pipe, a terminal or a device rather than a file
  bool pipe_;
  std::string failure_;
  bool stuck_ = false;  // a write was still waiting when the run began to end
};

}  // namespace rr
