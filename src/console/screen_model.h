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
  void write(std::string_view bytes) override;
  void newLine() override;
  void clear() override;
  void eraseBack() override;
  void present() override;
  void finish() override;

  int cursorRow() const { return row_; }  // 0-based
  int cursorColumn() const override { return col_; }
  std::uint8_t cell(int row, int column) const { return cells_[index(row, column)]; }
  // The rows whose cells changed since the display was last shown the
  // screen (present() or finish()), a bit each, row 0 the lowest: a
  // display that keeps what it showed looks at these rows alone.
  std::uint32_t changedRows() const { return changedRows_; }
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
  void showCharacter(std::uint8_t byte);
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
  std::uint32_t changedRows_ = 0;
  DisplaySink* sink_;
};

}  // namespace rr
