// Shows the screen as a plain transcript: what lands on the screen, line by
// line, each byte as its code-page glyph (in UTF-8, or as the character set
// of a terminal that cannot draw spells it), each end of line or wrap as
// "\n" and each screen clear as a form feed. No escape sequence and no raw
// byte from a roster or the keyboard ever reaches the stream. It is written
// out at every screen clear and whenever the screen is presented.
//
// An erasure takes back a glyph not yet written out. One already written
// stays on paper (a file, a pipe); a terminal that cannot draw is sent
// back, blank, back (BS, blank, BS), as such a terminal can erase, so that
// the line shows what the program takes.
#pragma once

#include <string>

#include "console/display_sink.h"
#include "console/terminal_glyphs.h"
#include "platform/text_stream.h"

namespace rr {

class Transcript : public DisplaySink {
 public:
  enum class Medium { Paper, DumbTerminal };

  // `glyphs` lasts as long as the transcript.
  explicit Transcript(TextStream& out, Medium medium = Medium::Paper,
                      const TerminalGlyphs& glyphs = TerminalGlyphs::utf8())
      : out_(out), medium_(medium), glyphs_(glyphs) {}

  void text(std::span<const AsciiText> lines) override;
  void glyphs(std::string_view bytes) override;
  void cleared() override;
  void erased(std::uint8_t byte) override;
  void present(const ScreenModel&) override;
  void finish(const ScreenModel&) override;

 private:
  void beginLine(std::size_t from);
  void flush();

  TextStream& out_;
  Medium medium_;
  const TerminalGlyphs& glyphs_;
  std::string pending_;
  // Where the glyphs of the current line that are still pending begin: an
  // erase takes back only what lies after it.
  std::size_t editableFrom_ = 0;
  bool lineStarted_ = false;
  // The glyphs on the current line, written out or pending, that an
  // erasure can still reach.
  int lineGlyphs_ = 0;
};

}  // namespace rr
