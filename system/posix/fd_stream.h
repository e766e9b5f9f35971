// A TextStream on a file descriptor: standard output or standard error.
#pragma once

#include "platform/text_stream.h"

namespace rr {

class FdStream : public TextStream {
 public:
  explicit FdStream(int fd);
  void write(std::string_view bytes) override;
  std::string failure() const override { return failure_; }

 private:
  int fd_;
  bool canWait_;  // a pipe or a terminal rather than a file
  bool pipe_;
  std::string failure_;
  bool stuck_ = false;  // a write was still waiting when the run began to end
};

}  // namespace rr
