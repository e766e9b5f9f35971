/*
 * Replays the bytes sent to a terminal onto a grid of cells and compares that grid with the screen
 * model. run() passes escape sequences to sequence() and characters to glyph(), which share the
 * cursor and the pending wrap; unexpected input is noted in problems and the replay goes on.
 * differenceFrom() is for after run(): it gives the first problem or mismatch as text, or an empty
 * string when all agrees.
 */
#include "support/mini_terminal.h"

#include <algorithm>
#include <cctype>

#include "console/cp437.h"

namespace rr::test {
namespace {

// One more digit gives at most 9999 * 10 + 9 = 99999, well within an int, before the value is cut
// back.
constexpr int kLargestParameter = 9999;

}  // namespace

// The cursor and a pending wrap carry over to the next call, but a sequence or character must be
// whole within one call.
void MiniTerminal::run(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b) {
      i = sequence(bytes, i);
    } else if (byte == '\r') {
      column_ = 0, wrapPending_ = false, ++i;
    } else if (byte == '\n') {
      if (lineFeedReturns_) column_ = 0, wrapPending_ = false;
      lineFeed(), ++i;
    } else if (byte == '\b') {
      if (column_ > 0) --column_;
      wrapPending_ = false, ++i;
    } else if (byte == '\a') {
      ++bells, ++i;
    } else if (byte < 32 || byte == 127) {
      problems.push_back("raw control byte " + std::to_string(byte) + " reached the terminal");
      ++i;
    } else {
      // The first byte tells the length in UTF-8: 0xC4 starts 2 bytes, 0xE2 starts 3.
      const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      glyph(bytes.substr(i, length));
      i += length;
    }
  }
}

void MiniTerminal::glyph(const std::string& text) {
  // The wrap waits for the next glyph, so filling the last cell of the bottom line does not scroll
  // by itself. On 80 columns the 80th glyph leaves the cursor at column 79, and the 81st lands in
  // column 0 of the next line.
  if (wrapPending_) {
    column_ = 0, wrapPending_ = false;
    lineFeed();
  }
  cells_[index(row_, column_)] = text;
  if (column_ + 1 == columns_) {
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void MiniTerminal::lineFeed() {
  if (row_ + 1 == rows_) {
    scrolled = true;
    const auto rowStart = [&](int row) {
      return cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 0));
    };
    // The inner move returns the end of the moved cells, which is where the last row starts, so
    // just that row is blanked.
    std::fill(std::move(rowStart(1), cells_.end(), rowStart(0)), cells_.end(), " ");
  } else {
    ++row_;
  }
}

std::size_t MiniTerminal::sequence(const std::string& bytes, std::size_t at) {
  if (at + 1 >= bytes.size() || bytes[at + 1] != '[') {
    problems.push_back("only CSI sequences are sent");
    // Skips the escape alone; the byte after it is then handled as ordinary input.
    return at + 1;
  }
  std::size_t i = at + 2;
  bool question = false;
  if (i < bytes.size() && bytes[i] == '?') question = true, ++i;
  // -1 marks a parameter without digits: ";7" gives -1 and 7.
  std::vector<int> numbers(1, -1);
  while (i < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';')) {
    if (bytes[i] == ';') {
      numbers.push_back(-1);
    } else {
      // Held at a bound, as terminals do, whatever digits a shell sends.
      numbers.back() = std::min(std::max(numbers.back(), 0) * 10 + (bytes[i] - '0'), kLargestParameter);
    }
    ++i;
  }
  const char final = i < bytes.size() ? bytes[i] : '\0';
  const auto parameter = [&](std::size_t n, int fallback) {
    // A missing, empty or zero parameter takes the fallback, so "H" and "0;0H" both go to the top
    // left.
    return n < numbers.size() && numbers[n] > 0 ? numbers[n] : fallback;
  };
  // Cursor moves and erases drop a pending wrap, so the next glyph lands at the cursor instead of
  // a line lower.
  wrapPending_ = wrapPending_ && (final == 'm' || final == 'h' || final == 'l');
  switch (final) {
    case 'H':
      row_ = std::min(parameter(0, 1), rows_) - 1;
      column_ = std::min(parameter(1, 1), columns_) - 1;
      if (parameter(0, 1) > rows_) problems.push_back("CUP beyond the last line");
      if (parameter(1, 1) > columns_) problems.push_back("CUP beyond the last column");
      break;
    case 'C': column_ = std::min(column_ + parameter(0, 1), columns_ - 1); break;
    case 'D': column_ = std::max(column_ - parameter(0, 1), 0); break;
    case 'K':
      for (int c = column_; c < columns_; ++c) cells_[index(row_, c)] = " ";
      break;
    case 'J':
      if (parameter(0, 0) != 2) problems.push_back("an erase other than the whole display");
      std::fill(cells_.begin(), cells_.end(), " ");
      break;
    case 'm': break;
    case 'h':
    case 'l':
      if (!question || parameter(0, 0) != 25) problems.push_back("a mode other than the cursor's");
      cursorVisible = final == 'h';
      break;
    default: problems.push_back(std::string("unknown sequence ending in ") + final);
  }
  // When the bytes end inside the sequence this is one past their size, which still ends the loop
  // in run().
  return i + 1;
}

std::string expectedGlyph(std::uint8_t byte, bool utf8) {
  const std::string glyph(cp437Glyph(byte));
  return utf8 || glyph.size() == 1 ? glyph : "?";
}

std::string terminalRow(const MiniTerminal& terminal, int row, int columns) {
  std::string text;
  for (int column = 0; column < columns; ++column) text += terminal.cell(row, column);
  // For a row of blanks the search gives npos, and npos + 1 is 0, so the whole text goes.
  return text.erase(text.find_last_not_of(' ') + 1);
}

// A window smaller than the text area shows the part around the cursor and
// says so on its last line; the cursor is always in view.
std::string differenceFrom(const MiniTerminal& terminal, const ScreenModel& model,
                           const TerminalRenderer& renderer, int rows, int columns, bool utf8) {
  if (!terminal.problems.empty()) return terminal.problems.front();
  const bool cut = rows < ScreenModel::kTextRows || columns < ScreenModel::kColumns;
  const int shownRows = std::min(rows, ScreenModel::kRows);
  // The notice takes a line from the view: a window of 10 rows shows 9 of the model, while a
  // single row is all view.
  const bool notice = cut && shownRows >= 2;
  const int viewRows = notice ? shownRows - 1 : shownRows;
  const int viewColumns = std::min(columns, ScreenModel::kColumns);
  const int top = renderer.viewTop();
  const int left = renderer.viewLeft();
  if (!cut && (top != 0 || left != 0)) return "a whole screen's view does not start at the top left";
  // Checked before the loop, which reads the model at top + row and left + column.
  if (top < 0 || top + viewRows > ScreenModel::kRows) return "the view's rows lie outside the screen";
  if (left < 0 || left + viewColumns > ScreenModel::kColumns) {
    return "the view's columns lie outside the screen";
  }
  for (int row = 0; row < viewRows; ++row) {
    for (int column = 0; column < viewColumns; ++column) {
      const std::string want = expectedGlyph(model.cell(top + row, left + column), utf8);
      if (terminal.cell(row, column) != want) {
        return "row " + std::to_string(row) + " column " + std::to_string(column) + ": shows [" +
               terminal.cell(row, column) + "], the model holds [" + want + "]";
      }
    }
  }
  if (notice) {
    // As far as it fits, and like terminalRow() without trailing blanks.
    std::string text = "window " + std::to_string(columns) + "x" + std::to_string(rows) + ": 80x24 needed";
    // At 19 columns and 5 rows, "window 19x5: 80x24 needed" is cut after "80x24 ", and the blank
    // left at the end is then dropped.
    text.resize(std::min(text.size(), static_cast<std::size_t>(viewColumns)));
    text.erase(text.find_last_not_of(' ') + 1);
    if (terminalRow(terminal, shownRows - 1, viewColumns) != text) {
      return "the last line is not the notice of a cut view";
    }
  }
  if (!terminal.cursorVisible) return "the cursor is hidden";
  // The model counts from the whole screen's corner and the terminal from the window's: with top
  // 10, model row 15 must be terminal row 5.
  if (terminal.row() != model.cursorRow() - top || terminal.column() != model.cursorColumn() - left) {
    return "the cursor is not where the model's is";
  }
  if (terminal.scrolled) return "the terminal scrolled";
  return {};
}

}  // namespace rr::test
