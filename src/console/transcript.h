// Shows the screen as a plain transcript: what lands on the screen, line by
// line, each byte as its code-page glyph in UTF-8, each end of line or wrap
// as "\n" and each screen clear as a form feed. No escape sequence and no
// raw byte from a roster or the keyboard ever reaches the stream. It is
// written out at every screen clear and whenever the screen is presented.
#pragma once

#include <string>

#include "console/display_sink.h"
#include "platform/text_stream.h"

namespace rr {

class Transcript : public DisplaySink {
 public:
  explicit Transcript(TextStream& out) : out_(out) {}

  void glyph(std::uint8_t byte) override;
  void glyphs(std::string_view bytes) override;
  void lineBreak() override;
  void cleared() override;
  void erased() override;
  void present(const ScreenModel&) override;
  void finish(const ScreenModel&) override;

 private:
  void flush();

  TextStream& out_;
  std::string pending_;
  // Where the glyphs of the current line that are still pending begin: an
  // erase takes back only what lies after it.
  std::size_t editableFrom_ = 0;
  bool lineStarted_ = false;
};

}  // namespace rr
