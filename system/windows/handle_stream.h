// A TextStream on a Windows handle: standard output or standard error, a
// file, a pipe or the console.
#pragma once

#include "platform/text_stream.h"

namespace rr {

class HandleStream : public TextStream {
 public:
  // Text in UTF-8 for a console (`utf8Text`) reaches it through
  // WriteConsoleW, so that it shows whatever the console's code page;
  // otherwise the bytes go out as they are.
  explicit HandleStream(void* handle, bool utf8Text = false);
  void write(std::string_view bytes) override;
  std::string failure() const override { return failure_; }
  // Ctrl-C, Ctrl-Break or the closing of the window, once one has come.
  int interruptedBy() const override;

 private:
  void writeBytes(std::string_view bytes);
  void writeToConsole(std::wstring_view text);

  void* handle_;
  bool console_;
  std::string failure_;
};

}  // namespace rr
