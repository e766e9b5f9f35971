// The screen drawn on the console of standard output with virtual-terminal
// sequences: the TerminalRenderer's bytes, in UTF-8, one write per refresh.
// start() turns on virtual-terminal processing and the UTF-8 output code
// page, saving what was there; restore() puts both back. The renderer is
// told the window's size at the first refresh and after each resize.
#pragma once

#include "console/display_sink.h"
#include "console/terminal_renderer.h"
#include "windows/handle_stream.h"

namespace rr {

class ConsoleScreen : public DisplaySink {
 public:
  explicit ConsoleScreen(void* handle) : handle_(handle), stream_(handle), renderer_(stream_) {}

  // False when the console does not interpret virtual-terminal sequences
  // (a console before Windows 10, or Wine's): the console buffer screen
  // draws instead.
  bool start();
  void bell() override { renderer_.bell(); }
  void present(const ScreenModel& model) override;
  void finish(const ScreenModel& model) override;
  // Asks the window's size again and draws everything at the next refresh.
  void resized();
  // Puts the modes, the code page and the cursor back; safe to call twice.
  void restore();

 private:
  void querySize();

  void* handle_;
  HandleStream stream_;
  TerminalRenderer renderer_;
  unsigned long savedMode_ = 0;
  unsigned int savedCodePage_ = 0;
  bool started_ = false;
  bool sized_ = false;
};

}  // namespace rr
