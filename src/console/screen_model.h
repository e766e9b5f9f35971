// The PC's 80x25 text display: cells of code-page bytes and a cursor.
// Text uses the top 24 lines, which scroll; line 25 always stays blank.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/display_sink.h"
#include "platform/screen.h"

namespace rr {

class ScreenModel : public Screen {
 public:
  static constexpr int kTextRows = 24;
  static constexpr std::size_t kCells = std::size_t{kRows} * kColumns;

  explicit ScreenModel(DisplaySink* sink = nullptr);

  // Writes one byte at the cursor, as write() does each.
  void put(std::uint8_t byte);
  void writeAscii(AsciiText text) override;
  void write(std::string_view bytes) override;
  void newLine() override;
  void clear() override;
  void eraseBack() override;
  void present() override;
  void finish() override;

  int cursorRow() const { return row_; }  // 0-based
  std::uint8_t cell(int row, int column) const { return cells_[index(row, column)]; }
  // The rows whose cells changed since the display was last shown the
  // screen (present() or finish()), a bit each, row 0 the lowest: a
  // display that keeps what it showed looks at these rows alone.
  std::uint32_t changedRows() const;
  // One row's bytes, 80 of them.
  std::string rowBytes(int row) const;
  // The first line below every line that shows text and below the cursor
  // (its own line when the cursor stands at its start): where what follows
  // the run begins, so that the whole screen stays above it. 0 to 24.
  int lineAfterText() const;

 private:
  // A row's bit in the marks of rows changed.
  static std::uint32_t rowBit(int row) { return std::uint32_t{1} << row; }
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
  }
  void writeToLineEnd(AsciiText text);
  // Shows the bytes before the first that acts or is printable ASCII, up
  // to the line's end, and tells them to the display as glyphs; how many.
  std::size_t showGlyphs(std::string_view bytes);
  void act(std::uint8_t control);
  // Tells the display the run of text, as it stands in the cells, and
  // opens an empty one at the cursor: one call for all the items and line
  // ends between two other events rather than one an item or a line.
  void passRun();
  void openRun();
  // Where the run's part of a line ends: at its line break, or at the
  // cursor on the cursor's line.
  int runLineEnd(int row) const;
  // The text that stands on the row from column `from` to `to`, in the
  // run: its cells hold printable ASCII alone.
  AsciiText textOf(int row, int from, int to) const;
  void tab();
  void scroll();
  void cursorRight();
  void cursorLeft();

  std::array<std::uint8_t, kCells> cells_{};
  int row_ = 0;
  // The run of text not yet told to the display: printable ASCII (the
  // program's own text, and such bytes of a name or a key) and the line
  // breaks among it, from runFrom_ on line runRow_ to the cursor. Every
  // other byte shown is told at once.
  int runRow_ = 0;
  int runFrom_ = 0;
  // Where each line that the run went past ended: the column of its line
  // break.
  std::array<int, kTextRows> lineEnds_{};
  // The run's lines as the display is told them.
  std::array<AsciiText, kRows> runLines_{};
  // The rows changed, but for those of the run, which are marked when it
  // is told.
  std::uint32_t changedRows_ = 0;
  DisplaySink* sink_;
};

}  // namespace rr
