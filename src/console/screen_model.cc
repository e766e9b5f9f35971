#include "console/screen_model.h"

#include <algorithm>
#include <cstring>

#include "console/cp437.h"
#include "console/text_characters.h"

namespace rr {
namespace {

DisplaySink& nullSink() {
  static DisplaySink sink;
  return sink;
}

constexpr std::uint8_t kBlank = ' ';
constexpr int kTabWidth = 8;
constexpr AsciiText kTabBlanks = "        ";

constexpr std::uint32_t kEveryRow = (std::uint32_t{1} << ScreenModel::kRows) - 1;

// The control bytes that act on the screen, a bit each: 7, 9 to 13, 28 to 31.
constexpr std::uint32_t kActing =
    1U << 7 | 1U << 9 | 1U << 10 | 1U << 11 | 1U << 12 | 1U << 13 | 1U << 28 | 1U << 29 | 1U << 30 | 1U << 31;

constexpr bool acts(std::uint8_t byte) { return byte < 32 && (kActing >> byte & 1U) != 0; }

}  // namespace

ScreenModel::ScreenModel(DisplaySink* sink) : sink_(sink ? sink : &nullSink()) { cells_.fill(kBlank); }

void ScreenModel::put(std::uint8_t byte) { write(std::string_view(reinterpret_cast<const char*>(&byte), 1)); }

// The program's own text goes into the cells as it is and joins the run of
// text; the empty text changes nothing.
void ScreenModel::writeAscii(AsciiText text) {
  if (text.size() >= static_cast<std::size_t>(kColumns - cursorColumn_)) return writeToLineEnd(text);
  std::uint8_t* const at = &cells_[index(row_, cursorColumn_)];
  cursorColumn_ += static_cast<int>(text.size());
  std::memcpy(at, text.data(), text.size());
}

// Text that reaches the end of the line fills it; the cursor goes on at the
// start of the next line, and so does the rest of the text.
void ScreenModel::writeToLineEnd(AsciiText text) {
  const auto room = static_cast<std::size_t>(kColumns - cursorColumn_);
  std::memcpy(&cells_[index(row_, cursorColumn_)], text.data(), room);
  cursorColumn_ = kColumns;
  newLine();
  writeAscii(text.after(room));
}

// Every byte is looked at: printable ASCII is text like the program's own
// and joins the run of text; a control byte acts; the bytes of any other
// glyph, up to the line's end, are told to the display at once, after the
// run before them.
void ScreenModel::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto plain = static_cast<std::size_t>(
        std::find_if_not(bytes.begin(), bytes.end(),
                         [](char byte) { return isPrintableAscii(static_cast<std::uint8_t>(byte)); }) -
        bytes.begin());
    if (plain > 0) {
      writeAscii(AsciiText::vouched(bytes.substr(0, plain)));
      bytes.remove_prefix(plain);
    } else if (const auto byte = static_cast<std::uint8_t>(bytes.front()); acts(byte)) {
      act(byte);
      bytes.remove_prefix(1);
    } else {
      bytes.remove_prefix(showGlyphs(bytes));
      if (cursorColumn_ == kColumns) newLine();
    }
  }
}

std::size_t ScreenModel::showGlyphs(std::string_view bytes) {
  passRun();
  std::uint8_t* const cells = &cells_[index(row_, cursorColumn_)];
  const std::size_t room = std::min(bytes.size(), static_cast<std::size_t>(kColumns - cursorColumn_));
  std::size_t count = 0;
  for (; count < room; ++count) {
    const auto byte = static_cast<std::uint8_t>(bytes[count]);
    if (acts(byte) || isPrintableAscii(byte)) break;
    cells[count] = byte;
  }
  cursorColumn_ += static_cast<int>(count);
  changedRows_ |= rowBit(row_);
  sink_->glyphs(std::string_view(reinterpret_cast<const char*>(cells), count));
  openRun();
  return count;
}

void ScreenModel::act(std::uint8_t control) {
  if (control == 9) return tab();
  if (control == 10 || control == 13) return newLine();
  if (control == 12) return clear();
  passRun();
  switch (control) {
    case 7: sink_->bell(); break;
    case 11:
      row_ = 0;
      cursorColumn_ = 0;
      break;
    case 28: cursorRight(); break;
    case 29: cursorLeft(); break;
    case 30: row_ = std::max(row_ - 1, 0); break;
    case 31: row_ = std::min(row_ + 1, kTextRows - 1); break;
    default: break;
  }
  openRun();  // at the cursor, wherever it went
}

void ScreenModel::passRun() {
  if (runRow_ == row_ && runFrom_ == cursorColumn_) return;
  std::size_t count = 0;
  int from = runFrom_;
  for (int row = runRow_; row <= row_; ++row, from = 0) {
    const int to = runLineEnd(row);
    if (to > from) changedRows_ |= rowBit(row);
    runLines_[count++] = textOf(row, from, to);
  }
  sink_->text(std::span(runLines_.data(), count));
  openRun();
}

void ScreenModel::openRun() {
  runRow_ = row_;
  runFrom_ = cursorColumn_;
}

int ScreenModel::runLineEnd(int row) const {
  return row < row_ ? lineEnds_[static_cast<std::size_t>(row)] : cursorColumn_;
}

AsciiText ScreenModel::textOf(int row, int from, int to) const {
  return AsciiText::vouched(std::string_view(reinterpret_cast<const char*>(&cells_[index(row, from)]),
                                             static_cast<std::size_t>(to - from)));
}

std::uint32_t ScreenModel::changedRows() const {
  std::uint32_t changed = changedRows_;
  int from = runFrom_;
  for (int row = runRow_; row <= row_; ++row, from = 0) {
    if (runLineEnd(row) > from) changed |= rowBit(row);
  }
  return changed;
}

// Blanks up to the next of the columns 9, 17, 25 and so on.
void ScreenModel::tab() {
  writeAscii(kTabBlanks.first(static_cast<std::size_t>(kTabWidth - cursorColumn_ % kTabWidth)));
}

// The line break joins the run of text; below the last line the run is
// told before its top line scrolls away.
void ScreenModel::newLine() {
  lineEnds_[static_cast<std::size_t>(row_)] = cursorColumn_;
  cursorColumn_ = 0;
  if (++row_ == kTextRows) scroll();
}

void ScreenModel::scroll() {
  passRun();
  const auto textEnd = cells_.begin() + std::ptrdiff_t{kTextRows} * kColumns;
  std::copy(cells_.begin() + kColumns, textEnd, cells_.begin());
  std::fill(textEnd - kColumns, textEnd, kBlank);
  changedRows_ = kEveryRow;
  row_ = kTextRows - 1;
  openRun();
}

// Past the last column the cursor goes on at the start of the next line.
void ScreenModel::cursorRight() {
  if (++cursorColumn_ < kColumns) return;
  cursorColumn_ = 0;
  row_ = std::min(row_ + 1, kTextRows - 1);
}

// Before the first column the cursor goes back to the end of the line above.
void ScreenModel::cursorLeft() {
  if (cursorColumn_ > 0) {
    --cursorColumn_;
  } else if (row_ > 0) {
    --row_;
    cursorColumn_ = kColumns - 1;
  }
}

void ScreenModel::clear() {
  passRun();
  cells_.fill(kBlank);
  row_ = 0;
  cursorColumn_ = 0;
  changedRows_ = kEveryRow;
  openRun();
  sink_->cleared();
}

void ScreenModel::eraseBack() {
  passRun();
  if (row_ == 0 && cursorColumn_ == 0) return;
  cursorLeft();
  openRun();
  const std::uint8_t erased = cells_[index(row_, cursorColumn_)];
  cells_[index(row_, cursorColumn_)] = kBlank;
  changedRows_ |= rowBit(row_);
  sink_->erased(erased);
}

void ScreenModel::present() {
  passRun();
  sink_->present(*this);
  changedRows_ = 0;
}

void ScreenModel::finish() {
  passRun();
  sink_->finish(*this);
  changedRows_ = 0;
}

std::string ScreenModel::rowBytes(int row) const {
  const auto begin = cells_.begin() + std::ptrdiff_t{row} * kColumns;
  return std::string(begin, begin + kColumns);
}

int ScreenModel::lineAfterText() const {
  const auto showsText = [](std::uint8_t byte) { return cp437Glyph(byte) != " "; };
  int after = cursorColumn_ > 0 ? row_ + 1 : row_;
  for (int row = kTextRows - 1; row >= after; --row) {
    const auto begin = cells_.begin() + std::ptrdiff_t{row} * kColumns;
    if (std::any_of(begin, begin + kColumns, showsText)) return row + 1;
  }
  return after;
}

}  // namespace rr
