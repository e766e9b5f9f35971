// A TextStream on a Windows handle: standard output or standard error, a
// file, a pipe or the console.
#pragma once

#include "platform/text_stream.h"

namespace rr {

class HandleStream : public TextStream {
 public:
  explicit HandleStream(void* handle) : handle_(handle) {}
  void write(std::string_view bytes) override;
  std::string failure() const override { return failure_; }

 private:
  void* handle_;
  std::string failure_;
};

}  // namespace rr
