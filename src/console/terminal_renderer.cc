#include "console/terminal_renderer.h"

#include <algorithm>

namespace rr {
namespace {

constexpr std::uint8_t kBlank = ' ';
// Up to this many stale cells at a line's end are cheaper to overwrite
// with blanks than to erase (EL is 3 bytes, plus a cursor move).
constexpr int kBlanksBeforeErase = 3;

std::string number(int value) { return std::to_string(value); }

// CUP to a 0-based cell, in its shortest form.
std::string cursorPosition(int row, int column) {
  if (column == 0) return row == 0 ? "\x1b[H" : "\x1b[" + number(row + 1) + "H";
  return "\x1b[" + number(row + 1) + ";" + number(column + 1) + "H";
}

std::string cursorForward(int count) { return count == 1 ? "\x1b[C" : "\x1b[" + number(count) + "C"; }

std::string cursorBack(int count) {
  if (count <= 3) return std::string(static_cast<std::size_t>(count), '\b');
  return "\x1b[" + number(count) + "D";
}

void keepShorter(std::string& best, std::string candidate) {
  if (candidate.size() < best.size()) best = std::move(candidate);
}

}  // namespace

void TerminalRenderer::resize(int rows, int columns) {
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  if (rows == rows_ && columns == columns_) return;
  rows_ = rows;
  columns_ = columns;
  drawn_ = false;
}

std::uint8_t TerminalRenderer::shownAs(std::uint8_t byte) const { return glyphs_.alike(byte); }

void TerminalRenderer::appendGlyph(std::string& bytes, std::uint8_t shown) const {
  bytes += glyphs_.glyph(shown);
}

std::string TerminalRenderer::refresh(const ScreenModel& model) {
  std::string bytes;
  const bool wasDrawn = drawn_;
  if (!drawn_) {
    // Resets the attributes, goes home and blanks the whole terminal (also
    // beyond 80x25).
    bytes += "\x1b[m\x1b[H\x1b[2J";
    shown_.fill(kBlank);
    cursorRow_ = 0;
    cursorColumn_ = 0;
    drawn_ = true;
    everDrawn_ = true;
  }
  const int top = top_;
  const int left = left_;
  follow(model);
  // What the terminal shows is the model as last drawn but for the rows
  // changed since, unless the view moved or everything is drawn anew.
  const std::uint32_t changed = wasDrawn && top == top_ && left == left_ ? model.changedRows() >> top_ : ~0U;
  for (int row = 0; row < viewRows(); ++row) {
    if ((changed >> row & 1U) != 0) drawRow(bytes, row, modelRow(model, row));
  }
  if (hasNotice()) drawRow(bytes, noticeRow(), notice());

  const int row = model.cursorRow() - top_;
  const int column = model.cursorColumn() - left_;
  if (row >= 0 && row < viewRows() && column >= 0 && column < visibleColumns()) {
    if (cursorHidden_) bytes += showCursor();
    cursorHidden_ = false;
    moveTo(bytes, row, column);
  } else if (!cursorHidden_) {
    // The model's cursor lies beyond a small terminal: no cursor at all
    // rather than one in the wrong place.
    bytes += "\x1b[?25l";
    cursorHidden_ = true;
  }
  bytes.append(static_cast<std::size_t>(bells_), '\a');
  bells_ = 0;
  return bytes;
}

// The cells of the model that terminal row `row` shows, as shownAs() bytes.
TerminalRenderer::RowCells TerminalRenderer::modelRow(const ScreenModel& model, int row) const {
  RowCells cells;
  cells.fill(kBlank);
  for (int column = 0; column < visibleColumns(); ++column) {
    cells[static_cast<std::size_t>(column)] = shownAs(model.cell(top_ + row, left_ + column));
  }
  return cells;
}

void TerminalRenderer::drawRow(std::string& bytes, int row, const RowCells& want) {
  const int width = visibleColumns();
  int wantEnd = 0;
  int shownEnd = 0;
  std::uint8_t* shown = shown_.data() + std::ptrdiff_t{row} * kColumns;
  for (int column = 0; column < width; ++column) {
    if (want[static_cast<std::size_t>(column)] != kBlank) wantEnd = column + 1;
    if (shown[column] != kBlank) shownEnd = column + 1;
  }
  int limit = std::max(wantEnd, shownEnd);
  int eraseFrom = -1;
  if (shownEnd > wantEnd) {
    const int stale = static_cast<int>(
        std::count_if(shown + wantEnd, shown + shownEnd, [](std::uint8_t cell) { return cell != kBlank; }));
    if (stale > kBlanksBeforeErase) {
      eraseFrom = wantEnd;
      limit = wantEnd;
    }
  }
  for (int column = 0; column < limit; ++column) {
    const std::uint8_t cell = want[static_cast<std::size_t>(column)];
    if (cell == shown[column]) continue;
    // Go to the cell: by a cursor move, or by sending again the unchanged
    // cells between the cursor and it when that is no longer.
    std::string move = moveCode(row, column);
    if (cursorRow_ == row && cursorColumn_ >= 0 && cursorColumn_ < column) {
      std::string gap;
      for (int between = cursorColumn_; between < column; ++between) appendGlyph(gap, shown[between]);
      if (gap.size() <= move.size()) move = std::move(gap);
    }
    bytes += move;
    appendGlyph(bytes, cell);
    shown[column] = cell;
    if (column + 1 < columns_) {
      cursorRow_ = row;
      cursorColumn_ = column + 1;
    } else {
      cursorRow_ = cursorColumn_ = -1;  // the pending wrap of the last column
    }
  }
  if (eraseFrom >= 0) {
    moveTo(bytes, row, eraseFrom);
    bytes += "\x1b[K";
    std::fill(shown + eraseFrom, shown + kColumns, kBlank);
  }
}

// The shortest move from the known cursor to the cell.
std::string TerminalRenderer::moveCode(int row, int column) const {
  if (cursorRow_ == row && cursorColumn_ == column) return {};
  std::string best = cursorPosition(row, column);
  if (cursorRow_ == row && cursorColumn_ >= 0) {
    if (column > cursorColumn_) keepShorter(best, cursorForward(column - cursorColumn_));
    if (column < cursorColumn_) keepShorter(best, cursorBack(cursorColumn_ - column));
    if (column == 0) keepShorter(best, "\r");
  }
  if (cursorRow_ >= 0 && cursorColumn_ >= 0 && row == cursorRow_ + 1 && row < rows_) {
    if (column == 0) keepShorter(best, std::string(lineEnd()));
  }
  return best;
}

void TerminalRenderer::moveTo(std::string& bytes, int row, int column) {
  bytes += moveCode(row, column);
  cursorRow_ = row;
  cursorColumn_ = column;
}

// What follows the run goes on the line just below the last text, so that
// the whole of the last screen stays in the window above it.
std::string TerminalRenderer::belowText(const ScreenModel& model) {
  std::string bytes;
  int row = model.lineAfterText() - top_;
  if (hasNotice()) {
    // The run's last view stays; the notice gives way to what follows it.
    moveTo(bytes, noticeRow(), 0);
    bytes += "\x1b[K";
    std::fill_n(shown_.data() + std::ptrdiff_t{noticeRow()} * kColumns, kColumns, kBlank);
    row = std::min(row, noticeRow());
  }
  if (row < rows_) {
    moveTo(bytes, row, 0);
  } else {
    // No line below the text: make one, scrolling by one line (the line
    // end returns the carriage too).
    if (cursorRow_ != rows_ - 1) moveTo(bytes, rows_ - 1, 0);
    bytes += lineEnd();
    drawn_ = false;
  }
  if (cursorHidden_) bytes += showCursor();
  cursorHidden_ = false;
  return bytes;
}

std::string TerminalRenderer::finishing(const ScreenModel& model) {
  std::string bytes = refresh(model);
  bytes += belowText(model);
  return bytes;
}

void TerminalRenderer::leave(const ScreenModel& model) {
  send(finishing(model));
  // The shell writes on the terminal meanwhile, and may hide the cursor:
  // the repaint draws everything and shows the cursor again.
  drawn_ = false;
  cursorHidden_ = true;
}

void TerminalRenderer::restoreCursor() {
  if (cursorHidden_) send(std::string(showCursor()));
}

// A window smaller than the text area and 80 columns shows the part of the
// screen around the cursor, and says so on its last line.
bool TerminalRenderer::cut() const { return rows_ < ScreenModel::kTextRows || columns_ < kColumns; }

bool TerminalRenderer::hasNotice() const { return cut() && shownRows() >= 2; }

int TerminalRenderer::viewRows() const { return hasNotice() ? noticeRow() : shownRows(); }

// The first of `span` cells in view: as near the start as keeps the cursor
// in view, so that after a screen clear the view is at the top again.
int TerminalRenderer::followed(int cursor, int span, int total) {
  return std::clamp(cursor - span + 1, 0, std::max(total - span, 0));
}

void TerminalRenderer::follow(const ScreenModel& model) {
  top_ = followed(model.cursorRow(), viewRows(), ScreenModel::kTextRows);
  left_ = followed(model.cursorColumn(), visibleColumns(), kColumns);
}

// "window 60x15: 80x24 needed", cut to the window's width: the window
// needs the text area alone, since the screen's 25th row is always blank.
TerminalRenderer::RowCells TerminalRenderer::notice() const {
  const std::string text = "window " + number(columns_) + "x" + number(rows_) + ": " + number(kColumns) +
                           "x" + number(ScreenModel::kTextRows) + " needed";
  RowCells cells;
  cells.fill(kBlank);
  const std::size_t shown = std::min(text.size(), static_cast<std::size_t>(visibleColumns()));
  std::copy_n(text.begin(), shown, cells.begin());
  return cells;
}

void TerminalRenderer::send(const std::string& bytes) {
  if (!bytes.empty()) out_.write(bytes);
}

}  // namespace rr
