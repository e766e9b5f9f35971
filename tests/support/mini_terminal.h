// A small xterm-like terminal that runs the renderer's bytes: the sequences
// that the renderer may send, nothing else. Any other control byte, any
// other sequence, a move beyond the last line or column, is a problem it
// records; so is a scroll, which moves the lines up as a terminal does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/screen_model.h"
#include "console/terminal_renderer.h"

namespace rr::test {

class MiniTerminal {
 public:
  // With lineFeedReturns, a line feed also returns the carriage, as a
  // terminal's output processing (ONLCR) makes it.
  MiniTerminal(int rows, int columns, bool lineFeedReturns = false)
      : rows_(rows),
        columns_(columns),
        lineFeedReturns_(lineFeedReturns),
        cells_(static_cast<std::size_t>(rows * columns), " ") {}

  void run(const std::string& bytes);
  // The terminal's output processing changed (the shell set other modes).
  void setLineFeedReturns(bool returns) { lineFeedReturns_ = returns; }

  std::string cell(int row, int column) const { return cells_[index(row, column)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool cursorVisible = true;
  bool scrolled = false;
  int bells = 0;
  std::vector<std::string> problems;

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(column);
  }
  void glyph(const std::string& text);
  void lineFeed();
  // Runs the sequence that starts with the ESC at `at`; returns where the
  // next byte is.
  std::size_t sequence(const std::string& bytes, std::size_t at);

  int rows_;
  int columns_;
  bool lineFeedReturns_;
  std::vector<std::string> cells_;
  int row_ = 0;
  int column_ = 0;
  bool wrapPending_ = false;
};

// What the terminal shows for a model byte: its code page 437 glyph, or "?"
// for a non-ASCII glyph on a terminal that is not UTF-8.
std::string expectedGlyph(std::uint8_t byte, bool utf8);

// The terminal's row as text, trailing blanks cut.
std::string terminalRow(const MiniTerminal& terminal, int row, int columns);

// The first difference between what the terminal shows and the part of the
// model in the renderer's view (cells, the notice of a cut view, the cursor,
// scrolling, recorded problems); empty when there is none.
std::string differenceFrom(const MiniTerminal& terminal, const ScreenModel& model,
                           const TerminalRenderer& renderer, int rows, int columns, bool utf8);

}  // namespace rr::test
