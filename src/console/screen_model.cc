#include "console/screen_model.h"

#include <algorithm>
#include <cstring>

namespace rr {
namespace {

DisplaySink& nullSink() {
  static DisplaySink sink;
  return sink;
}

constexpr std::uint8_t kBlank = ' ';
constexpr int kTabWidth = 8;

constexpr bool isPrintableAscii(char byte) { return byte >= ' ' && byte <= '~'; }

// Eight bytes at a time: true when each of them is printable ASCII. Below
// 32 borrows into a byte's top bit; above 126 has it set or carries into it.
bool allPrintableAscii(const char* bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  const std::uint64_t belowBlank = (word - kOnes * ' ') & ~word;
  const std::uint64_t aboveTilde = (word + kOnes) | word;
  return ((belowBlank | aboveTilde) & kTopBits) == 0;
}

// Four bytes at a time, as allPrintableAscii() tests eight.
bool allPrintableAscii4(const char* bytes) {
  constexpr std::uint32_t kOnes = 0x01010101U;
  constexpr std::uint32_t kTopBits = 0x80808080U;
  std::uint32_t word;
  std::memcpy(&word, bytes, sizeof word);
  const std::uint32_t belowBlank = (word - kOnes * ' ') & ~word;
  const std::uint32_t aboveTilde = (word + kOnes) | word;
  return ((belowBlank | aboveTilde) & kTopBits) == 0;
}

// Whether every byte is printable ASCII, as most items on the screen are:
// words of eight or four bytes, the last one overlapping the one before.
bool wholeRunPrintable(std::string_view bytes) {
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
  if (size >= sizeof(std::uint64_t)) {
    for (std::size_t at = 0; at + sizeof(std::uint64_t) < size; at += sizeof(std::uint64_t))
      if (!allPrintableAscii(data + at)) return false;
    return allPrintableAscii(data + size - sizeof(std::uint64_t));
  }
  if (size >= sizeof(std::uint32_t)) return allPrintableAscii4(data) && allPrintableAscii4(data + size - 4);
  for (std::size_t at = 0; at < size; ++at)
    if (!isPrintableAscii(data[at])) return false;
  return true;
}

// How many of the first `most` bytes, from the first, are printable ASCII:
// most screen text is.
std::size_t printableAsciiAhead(const char* bytes, std::size_t most) {
  std::size_t count = 0;
  while (count + sizeof(std::uint64_t) <= most && allPrintableAscii(bytes + count))
    count += sizeof(std::uint64_t);
  while (count < most && isPrintableAscii(bytes[count])) ++count;
  return count;
}

}  // namespace

ScreenModel::ScreenModel(DisplaySink* sink) : sink_(sink ? sink : &nullSink()) { cells_.fill(kBlank); }

void ScreenModel::setSink(DisplaySink* sink) {
  passRun();
  sink_ = sink ? sink : &nullSink();
}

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

// Printable ASCII goes in as runs up to the end of the line, each run copied
// into the cells and handed to the display at once; every other byte goes
// through put(). Most items are one such run, tested whole first.
void ScreenModel::write(std::string_view bytes) {
  if (bytes.size() <= static_cast<std::size_t>(kColumns - col_) && wholeRunPrintable(bytes)) {
    if (!bytes.empty()) showCharacters(bytes);
    return;
  }
  writeRuns(bytes);
}

void ScreenModel::writeRuns(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t room = std::min(bytes.size(), static_cast<std::size_t>(kColumns - col_));
    const std::size_t run = printableAsciiAhead(bytes.data(), room);
    if (run == 0) {
      put(static_cast<std::uint8_t>(bytes.front()));
      bytes.remove_prefix(1);
      continue;
    }
    showCharacters(bytes.substr(0, run));
    bytes.remove_prefix(run);
  }
}

// Printable ASCII that fits on the rest of the line. The display gets it
// with the rest of the run, before the next thing that it is told.
void ScreenModel::showCharacters(std::string_view bytes) {
  std::memcpy(&cells_[index(row_, col_)], bytes.data(), bytes.size());
  if (runFrom_ == kNoRun) runFrom_ = col_;
  col_ += static_cast<int>(bytes.size());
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
  sink_->cleared();
}

void ScreenModel::eraseBack() {
  passRun();
  if (row_ == 0 && col_ == 0) return;
  cursorLeft();
  cells_[index(row_, col_)] = kBlank;
  sink_->erased();
}

void ScreenModel::present() {
  passRun();
  sink_->present(*this);
}

void ScreenModel::finish() {
  passRun();
  sink_->finish(*this);
}

std::string ScreenModel::rowBytes(int row) const {
  const auto begin = cells_.begin() + std::ptrdiff_t{row} * kColumns;
  return std::string(begin, begin + kColumns);
}

}  // namespace rr
