// Shows the screen as a plain transcript: what lands on the screen, line by
// line, each byte as its code-page glyph in UTF-8, each end of line or wrap
// as "\n" and each screen clear as a form feed. No escape sequence and no
// raw byte from a roster or the keyboard ever reaches the stream. It is
// written out at every screen clear and whenever the screen is presented.
#pragma once

#include <string>
#include <vector>

#include "console/display_sink.h"
#include "platform/text_stream.h"

namespace rr {

class Transcript : public DisplaySink {
 public:
  explicit Transcript(TextStream& out) : out_(out) {}

  void glyph(std::uint8_t byte) override;
  void lineBreak() override;
  void cleared() override;
  void erased() override;
  void present(const ScreenModel&) override;
  void finish(const ScreenModel&) override;

 private:
  void flush();

  TextStream& out_;
  std::string pending_;
  // Lengths of the glyphs still pending on the current line, so that an
  // erase can take back the last one before it is written out.
  std::vector<std::size_t> pendingGlyphs_;
  bool lineStarted_ = false;
};

}  // namespace rr
