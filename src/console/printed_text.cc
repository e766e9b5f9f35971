#include "console/printed_text.h"

#include <string_view>

#include "console/cp437.h"

namespace rr {
namespace {

constexpr char kFormFeed = '\f';
constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void PrintedText::addOther(std::uint8_t byte, std::string& out) {
  release(out);
  if (byte != 0) out += cp437Glyph(byte);
}

void PrintedText::addLayout(std::uint8_t byte, std::string& out) {
  const char layout = static_cast<char>(byte);
  if (layout == kFormFeed) {
    release(out);  // an earlier form feed is followed by another page
    held_ = layout;
  } else if (!held_.empty()) {
    held_ += layout;
  } else {
    out += layout;
  }
}

// What follows a held form feed is on its page: the form feed goes out,
// without the one line end that came with it.
void PrintedText::release(std::string& out) {
  if (held_.empty()) return;
  std::string_view after = held_;
  after.remove_prefix(1);
  if (after.starts_with(kLineEnd)) after.remove_prefix(kLineEnd.size());
  out += kFormFeed;
  out += after;
  held_.clear();
}

}  // namespace rr
