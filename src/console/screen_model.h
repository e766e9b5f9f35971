// The PC's 80x25 text display: cells of code-page bytes and a cursor.
// Text uses the top 24 lines, which scroll; line 25 always stays blank.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/display_sink.h"

namespace rr {

class ScreenModel {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  static constexpr int kTextRows = 24;
  static constexpr std::size_t kCells = std::size_t{kRows} * kColumns;

  explicit ScreenModel(DisplaySink* sink = nullptr);

  void setSink(DisplaySink* sink);

  // Writes one byte at the cursor: the control bytes 7, 9, 10, 11, 12, 13
  // and 28 to 31 act; every other byte is shown as a character.
  void put(std::uint8_t byte);
  // Writes the bytes one after the other, as put() does each.
  void write(std::string_view bytes);
  // The cursor goes to column 1 of the next line, scrolling on line 24.
  void newLine();
  // All lines blank, cursor in column 1 of the top line.
  void clear();
  // Blanks the character before the cursor and moves onto it (line editing).
  void eraseBack();

  // Hands the changes to the display: before a wait for a key.
  void present();
  // Hands the last changes to the display at the end of the run.
  void finish();

  int cursorRow() const { return row_; }     // 0-based
  int cursorColumn() const { return col_; }  // characters before the cursor
  std::uint8_t cell(int row, int column) const { return cells_[index(row, column)]; }
  // One row's bytes, 80 of them.
  std::string rowBytes(int row) const;
  // The first line below every line that shows text and below the cursor
  // (its own line when the cursor stands at its start): where what follows
  // the run begins, so that the whole screen stays above it. 0 to 24.
  int lineAfterText() const;

 private:
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>(row) * kColumns + static_cast<std::size_t>(column);
  }
  // write() for bytes that are not one run of printable ASCII on the line.
  void writeRuns(std::string_view bytes);
  void showCharacter(std::uint8_t byte);
  void showCharacters(std::string_view bytes);
  void advanceOver(int characters);
  // Hands the display the printable ASCII written since the last event, as
  // it stands in the cells: one call a line rather than one an item.
  void passRun();
  void tab();
  void advanceLine();
  void cursorRight();
  void cursorLeft();

  std::array<std::uint8_t, kCells> cells_{};
  int row_ = 0;
  int col_ = 0;
  // Where on the cursor's line the run not yet handed to the display
  // begins; kNoRun when there is none.
  static constexpr int kNoRun = -1;
  int runFrom_ = kNoRun;
  DisplaySink* sink_;
};

}  // namespace rr
