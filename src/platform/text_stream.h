// A plain stream of bytes: standard output or standard error.
#pragma once

#include <string>
#include <string_view>

namespace rr {

class TextStream {
 public:
  virtual ~TextStream() = default;
  // Writes all bytes in one go.
  virtual void write(std::string_view bytes) = 0;
  // Why a write failed, in the system's words; empty while every byte of
  // every write has gone through.
  virtual std::string failure() const = 0;
  // The ending signal that has come, or 0. A stream that waits for its
  // reader gives way to one: what it could not write is then lost, and the
  // run ends by the signal.
  virtual int interruptedBy() const { return 0; }
};

}  // namespace rr
