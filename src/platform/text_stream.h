// A plain stream of bytes: standard output or standard error.
#pragma once

#include <string_view>

namespace rr {

class TextStream {
 public:
  virtual ~TextStream() = default;
  // Writes all bytes in one go.
  virtual void write(std::string_view bytes) = 0;
};

}  // namespace rr
