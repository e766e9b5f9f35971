#include "console/screen_model.h"

#include <algorithm>
#include <cstring>

#include "console/byte_words.h"

namespace rr {
namespace {

DisplaySink& nullSink() {
  static DisplaySink sink;
  return sink;
}

constexpr std::uint8_t kBlank = ' ';
constexpr int kTabWidth = 8;

// The bytes that put() acts on rather than shows; most bytes are 32 or above.
constexpr bool acts(std::uint8_t byte) {
  return byte < 32 && ((byte >= 7 && byte <= 13 && byte != 8) || byte >= 28);
}

// How many of the first `most` bytes, from the first, are shown as characters.
std::size_t charactersAhead(const char* bytes, std::size_t most) {
  using namespace byte_words;
  std::size_t count = 0;
  while (count + kWordBytes <= most && !hasControlByte(wordAt(bytes + count))) count += kWordBytes;
  while (count < most && !acts(static_cast<std::uint8_t>(bytes[count]))) ++count;
  return count;
}

}  // namespace

ScreenModel::ScreenModel(DisplaySink* sink) : sink_(sink ? sink : &nullSink()) { cells_.fill(kBlank); }

void ScreenModel::setSink(DisplaySink* sink) { sink_ = sink ? sink : &nullSink(); }

void ScreenModel::put(std::uint8_t byte) {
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

// Characters go in as runs up to the end of the line, each run copied into
// the cells and handed to the display at once.
void ScreenModel::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t room = std::min(bytes.size(), static_cast<std::size_t>(kColumns - col_));
    const std::size_t run = charactersAhead(bytes.data(), room);
    if (run == 0) {
      put(static_cast<std::uint8_t>(bytes.front()));
      bytes.remove_prefix(1);
      continue;
    }
    showCharacters(bytes.substr(0, run));
    bytes.remove_prefix(run);
  }
}

// Bytes that fit on the rest of the line.
void ScreenModel::showCharacters(std::string_view bytes) {
  std::memcpy(&cells_[index(row_, col_)], bytes.data(), bytes.size());
  sink_->glyphs(bytes);
  col_ += static_cast<int>(bytes.size());
  if (col_ == kColumns) newLine();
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
  col_ = 0;
  advanceLine();
  sink_->lineBreak();
}

void ScreenModel::advanceLine() {
  if (row_ + 1 < kTextRows) {
    ++row_;
    return;
  }
  const auto textEnd = cells_.begin() + kTextRows * kColumns;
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
  cells_.fill(kBlank);
  row_ = 0;
  col_ = 0;
  sink_->cleared();
}

void ScreenModel::eraseBack() {
  if (row_ == 0 && col_ == 0) return;
  cursorLeft();
  cells_[index(row_, col_)] = kBlank;
  sink_->erased();
}

void ScreenModel::present() { sink_->present(*this); }

void ScreenModel::finish() { sink_->finish(*this); }

std::string ScreenModel::rowBytes(int row) const {
  const auto begin = cells_.begin() + row * kColumns;
  return std::string(begin, begin + kColumns);
}

}  // namespace rr
