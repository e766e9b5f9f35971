// What a print job's document gets of the printer channel's bytes, a line
// at a time: the bytes as they are for a printer that prints them raw, else
// the text that a printer with a driver reads (PrintedText). Every printer
// port that hands a job lines shares it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/printed_text.h"

namespace rr {

class JobLines {
 public:
  // A line longer than this (none that the channel writes) is handed over
  // before its end, so that the buffer stays small.
  static constexpr std::size_t kLongestPending = 4096;

  enum class Due {
    None,     // the line goes on
    LineEnd,  // the report's own line end: the line goes to the job
    Long,     // the line has grown long: what there is goes to the job
  };

  // How the job takes the bytes: as they are, or as a text document.
  void setRaw(bool raw) { raw_ = raw; }

  // Adds a byte of the report (`layout`: one of its own line ends or form
  // feeds) and tells whether the pending line is now due.
  Due add(std::uint8_t byte, bool layout) {
    return add(std::string_view(reinterpret_cast<const char*>(&byte), 1), layout);
  }
  // Adds bytes of the report, an item's or a line end's at once; the line
  // is due at the report's own line feed, its last byte.
  Due add(std::string_view bytes, bool layout) {
    if (raw_) {
      pending_ += bytes;
    } else {
      for (const char byte : bytes) {
        if (layout) {
          text_.addLayout(static_cast<std::uint8_t>(byte), pending_);
        } else {
          text_.add(static_cast<std::uint8_t>(byte), pending_);
        }
      }
    }
    if (layout && !bytes.empty() && bytes.back() == static_cast<char>(kLineFeed)) return Due::LineEnd;
    return pending_.size() >= kLongestPending ? Due::Long : Due::None;
  }

  // What is pending, for the job; cleared once handed over.
  const std::string& pending() const { return pending_; }
  void clear() { pending_.clear(); }
  // At the end of the job: a closing form feed held back is dropped.
  void finish() { text_.finish(); }

 private:
  static constexpr std::uint8_t kLineFeed = 10;

  std::string pending_;  // sent since the last line end, as the document holds it
  PrintedText text_;
  bool raw_ = true;
};

}  // namespace rr
