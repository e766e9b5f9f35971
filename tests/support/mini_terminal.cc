#include "support/mini_terminal.h"

#include <algorithm>
#include <cctype>

#include "console/cp437.h"

namespace rr::test {

void MiniTerminal::run(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b) {
      i = sequence(bytes, i);
    } else if (byte == '\r') {
      column_ = 0, wrapPending_ = false, ++i;
    } else if (byte == '\n') {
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
      const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      glyph(bytes.substr(i, length));
      i += length;
    }
  }
}

void MiniTerminal::glyph(const std::string& text) {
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
  } else {
    ++row_;
  }
}

std::size_t MiniTerminal::sequence(const std::string& bytes, std::size_t at) {
  if (at + 1 >= bytes.size() || bytes[at + 1] != '[') {
    problems.push_back("only CSI sequences are sent");
    return at + 1;
  }
  std::size_t i = at + 2;
  bool question = false;
  if (i < bytes.size() && bytes[i] == '?') question = true, ++i;
  std::vector<int> numbers(1, -1);
  while (i < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';')) {
    if (bytes[i] == ';') {
      numbers.push_back(-1);
    } else {
      numbers.back() = std::max(numbers.back(), 0) * 10 + (bytes[i] - '0');
    }
    ++i;
  }
  const char final = i < bytes.size() ? bytes[i] : '\0';
  const auto parameter = [&](std::size_t n, int fallback) {
    return n < numbers.size() && numbers[n] > 0 ? numbers[n] : fallback;
  };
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
  return i + 1;
}

std::string expectedGlyph(std::uint8_t byte, bool utf8) {
  const std::string glyph(cp437Glyph(byte));
  return utf8 || glyph.size() == 1 ? glyph : "?";
}

std::string differenceFrom(const MiniTerminal& terminal, const ScreenModel& model, int rows, int columns,
                           bool utf8) {
  if (!terminal.problems.empty()) return terminal.problems.front();
  for (int row = 0; row < std::min(rows, ScreenModel::kRows); ++row) {
    for (int column = 0; column < std::min(columns, ScreenModel::kColumns); ++column) {
      const std::string want = expectedGlyph(model.cell(row, column), utf8);
      if (terminal.cell(row, column) != want) {
        return "row " + std::to_string(row) + " column " + std::to_string(column) + ": shows [" +
               terminal.cell(row, column) + "], the model holds [" + want + "]";
      }
    }
  }
  const bool cursorFits = model.cursorRow() < rows && model.cursorColumn() < columns;
  if (terminal.cursorVisible != cursorFits) return cursorFits ? "the cursor is hidden" : "the cursor shows";
  if (cursorFits && (terminal.row() != model.cursorRow() || terminal.column() != model.cursorColumn())) {
    return "the cursor is not where the model's is";
  }
  if (terminal.scrolled) return "the terminal scrolled";
  return {};
}

}  // namespace rr::test
