#include "console/printed_text.h"

#include "console/cp437.h"

namespace rr {
namespace {

constexpr std::uint8_t kFormFeed = 12;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kLineFeed = 10;

bool isLineEnd(std::uint8_t byte) { return byte == kCarriageReturn || byte == kLineFeed; }

}  // namespace

void PrintedText::addOther(std::uint8_t byte, std::string& out) {
  if (byte == kFormFeed || (!held_.empty() && isLineEnd(byte))) {
    if (byte == kFormFeed) {
      out += held_;  // an earlier form feed is followed by another page
      held_.clear();
    }
    held_ += static_cast<char>(byte);
    return;
  }
  out += held_;
  held_.clear();
  if (isLineEnd(byte)) {
    out += static_cast<char>(byte);
  } else if (byte != 0) {
    out += cp437Glyph(byte);
  }
}

}  // namespace rr
