// A channel that keeps what is written to it as text, each end of line as
// "\n", with no line width: the items of a report as they come.
#pragma once

#include <string>

#include "output/channel.h"

namespace rr::test {

class StringChannel : public Channel {
 public:
  StringChannel() : Channel(0, column_) {}

  void endLine() override {
    text += '\n';
    column_ = 0;
  }

  std::string text;

 protected:
  void writeBytes(std::string_view bytes) override {
    text += bytes;
    column_ += static_cast<int>(bytes.size());
  }
  void writeAscii(AsciiText ascii) override { writeBytes(ascii.view()); }

 private:
  int column_ = 0;
};

}  // namespace rr::test
