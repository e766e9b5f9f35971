#include "console/screen_model.h"

#include <algorithm>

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

// A row's bit in the marks of rows changed.
std::uint32_t rowBit(int row) { return std::uint32_t{1} << row; }

constexpr std::uint32_t kEveryRow = (std::uint32_t{1} << ScreenModel::kRows) - 1;

}  // namespace

ScreenModel::ScreenModel(DisplaySink* sink) : sink_(sink ? sink : &nullSink()) { cells_.fill(kBlank); }

void ScreenModel::put(std::uint8_t byte) {
  passRun();
  switch (byte) {
    case 7: sink_->bell(); break;
    case 9: tab(); break;
    case 10:
    case 13: newLine(); break;
    case 11:
      row_ = 0;
      col_ = 0;
      break;
    case 12: clear(); break;
    case 28: cursorRight(); break;
    case 29: cursorLeft(); break;
    case 30: row_ = std::max(row_ - 1, 0); break;
    case 31: row_ = std::min(row_ + 1, kTextRows - 1); break;
    default: showCharacter(byte); break;
  }
}

// Printable ASCII goes into the cells as it is tested, a byte at a time,
// up to the end of the line, and joins the run handed to the display; every
// other byte goes through put().
void ScreenModel::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t room = std::min(bytes.size(), static_cast<std::size_t>(kColumns - col_));
    std::uint8_t* cells = &cells_[index(row_, col_)];
    std::size_t run = 0;
    for (; run < room; ++run) {
      const auto byte = static_cast<std::uint8_t>(bytes[run]);
      if (!isPrintableAscii(byte)) break;
      cells[run] = byte;
    }
    if (run == 0) {
      put(static_cast<std::uint8_t>(bytes.front()));
      run = 1;
    } else {
      advanceOver(static_cast<int>(run));
    }
    bytes.remove_prefix(run);
  }
}

// Moves the cursor past printable ASCII just put in the cells; the text joins
// the run.
void ScreenModel::advanceOver(int characters) {
  changedRows_ |= rowBit(row_);
  if (runFrom_ == kNoRun) runFrom_ = col_;
  col_ += characters;
  if (col_ == kColumns) newLine();
}

void ScreenModel::passRun() {
  if (runFrom_ == kNoRun) return;
  const auto* run = reinterpret_cast<const char*>(&cells_[index(row_, runFrom_)]);
  const auto length = static_cast<std::size_t>(col_ - runFrom_);
  runFrom_ = kNoRun;
  sink_->glyphs(std::string_view(run, length));
}

void ScreenModel::showCharacter(std::uint8_t byte) {
  cells_[index(row_, col_)] = byte;
  changedRows_ |= rowBit(row_);
  sink_->glyph(byte);
  if (++col_ == kColumns) newLine();
}

// Blanks up to the next of the columns 9, 17, 25 and so on.
void ScreenModel::tab() {
  const int blanks = kTabWidth - col_ % kTabWidth;
  for (int i = 0; i < blanks; ++i) showCharacter(kBlank);
}

void ScreenModel::newLine() {
  passRun();
  col_ = 0;
  advanceLine();
  sink_->lineBreak();
}

void ScreenModel::advanceLine() {
  if (row_ + 1 < kTextRows) {
    ++row_;
    return;
  }
  const auto textEnd = cells_.begin() + std::ptrdiff_t{kTextRows} * kColumns;
  std::copy(cells_.begin() + kColumns, textEnd, cells_.begin());
  std::fill(textEnd - kColumns, textEnd, kBlank);
  changedRows_ = kEveryRow;
}

// Past the last column the cursor goes on at the start of the next line.
void ScreenModel::cursorRight() {
  if (++col_ < kColumns) return;
  col_ = 0;
  row_ = std::min(row_ + 1, kTextRows - 1);
}

// Before the first column the cursor goes back to the end of the line above.
void ScreenModel::cursorLeft() {
  if (col_ > 0) {
    --col_;
  } else if (row_ > 0) {
    --row_;
    col_ = kColumns - 1;
  }
}

void ScreenModel::clear() {
  passRun();
  cells_.fill(kBlank);
  row_ = 0;
  col_ = 0;
  changedRows_ = kEveryRow;
  sink_->cleared();
}

void ScreenModel::eraseBack() {
  passRun();
  if (row_ == 0 && col_ == 0) return;
  cursorLeft();
  const std::uint8_t erased = cells_[index(row_, col_)];
  cells_[index(row_, col_)] = kBlank;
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
  int after = col_ > 0 ? row_ + 1 : row_;
  for (int row = kTextRows - 1; row >= after; --row) {
    const auto begin = cells_.begin() + std::ptrdiff_t{row} * kColumns;
    if (std::any_of(begin, begin + kColumns, showsText)) return row + 1;
  }
  return after;
}

}  // namespace rr
