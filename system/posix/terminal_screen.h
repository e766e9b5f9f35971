// The screen drawn on the terminal of standard output. The TerminalRenderer
// is told the terminal's size (TIOCGWINSZ) and whether its output turns a
// line feed into CR LF (ONLCR). Both are asked again at the first refresh
// and after each resize or continue, which also repaint everything.
#pragma once

#include "console/display_sink.h"
#include "console/terminal_renderer.h"
#include "platform/text_stream.h"

namespace rr {

class TerminalScreen : public DisplaySink {
 public:
  // `glyphs` lasts as long as the screen.
  TerminalScreen(TextStream& out, int fd, const TerminalGlyphs& glyphs) : fd_(fd), renderer_(out, glyphs) {}

  void bell() override { renderer_.bell(); }
  void present(const ScreenModel& model) override;
  void finish(const ScreenModel& model) override;
  // Before a stop: puts the cursor below the text area and shows it.
  void leave(const ScreenModel& model);
  // Shows the cursor, whatever the run left; safe to call twice.
  void restore();

 private:
  void update();
  void querySize();
  void queryLineEnds();

  int fd_;
  TerminalRenderer renderer_;
  bool started_ = false;
  int seenResizes_ = 0;
  int seenContinues_ = 0;
};

}  // namespace rr
