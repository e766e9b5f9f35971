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

// True when each byte of the word is printable ASCII. Below 32 borrows
// into a byte's top bit; above 126 has it set or carries into it.
template <typename Word>
bool allPrintableAscii(Word word) {
  constexpr Word kOnes = static_cast<Word>(~Word{0} / 0xFF);
  constexpr Word kTopBits = static_cast<Word>(kOnes * 0x80);
  const Word belowBlank = static_cast<Word>((word - kOnes * ' ') & ~word);
  const Word aboveTilde = static_cast<Word>((word + kOnes) | word);
  return ((belowBlank | aboveTilde) & kTopBits) == 0;
}

template <typename Word>
Word loadWord(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// Copies one word of bytes into the cells when all of it is printable ASCII.
template <typename Word>
bool copyPrintableWord(const char* from, std::uint8_t* to) {
  const Word word = loadWord<Word>(from);
  if (!allPrintableAscii(word)) return false;
  std::memcpy(to, &word, sizeof word);
  return true;
}

// Copies the bytes into the cells when every one is printable ASCII, as
// most items on the screen are, testing and copying them in words of eight
// or four bytes, the last word overlapping the one before. False at the
// first word that is not; the words copied before it hold what writing the
// bytes one run at a time puts there anyway.
bool copyWholeRun(std::string_view bytes, std::uint8_t* to) {
  const char* from = bytes.data();
  const std::size_t size = bytes.size();
  constexpr std::size_t kLong = sizeof(std::uint64_t);
  constexpr std::size_t kShort = sizeof(std::uint32_t);
  if (size >= kLong) {
    for (std::size_t at = 0; at + kLong < size; at += kLong)
      if (!copyPrintableWord<std::uint64_t>(from + at, to + at)) return false;
    return copyPrintableWord<std::uint64_t>(from + size - kLong, to + size - kLong);
  }
  if (size >= kShort) {
    return copyPrintableWord<std::uint32_t>(from, to) &&
           copyPrintableWord<std::uint32_t>(from + size - kShort, to + size - kShort);
  }
  for (std::size_t at = 0; at < size; ++at)
    if (!isPrintableAscii(static_cast<unsigned char>(from[at]))) return false;
  std::memcpy(to, from, size);
  return true;
}

// How many of the first `most` bytes, from the first, are printable ASCII:
// most screen text is.
std::size_t printableAsciiAhead(const char* bytes, std::size_t most) {
  std::size_t count = 0;
  while (count + sizeof(std::uint64_t) <= most && allPrintableAscii(loadWord<std::uint64_t>(bytes + count)))
    count += sizeof(std::uint64_t);
  while (count < most && isPrintableAscii(static_cast<unsigned char>(bytes[count]))) ++count;
  return count;
}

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

// Printable ASCII goes in as runs up to the end of the line, each run copied
// into the cells and handed to the display at once; every other byte goes
// through put(). Most items are one such run, tested whole first.
void ScreenModel::write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (bytes.size() <= static_cast<std::size_t>(kColumns - col_) &&
      copyWholeRun(bytes, &cells_[index(row_, col_)])) {
    advanceOver(static_cast<int>(bytes.size()));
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
  advanceOver(static_cast<int>(bytes.size()));
}

// Moves the cursor past printable ASCII just put in the cells; the text joins
// the run.
void ScreenModel::advanceOver(int characters) {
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
  const std::uint8_t erased = cells_[index(row_, col_)];
  cells_[index(row_, col_)] = kBlank;
  sink_->erased(erased);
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
