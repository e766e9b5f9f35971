#include "output/channel.h"

#include <array>

#include "failure/file_errors.h"
#include "failure/run_stop.h"

namespace rr {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kHighestColumn = 256;

// Enough blanks for any move to a column, written from here without a copy.
constexpr std::array<char, kHighestColumn> kBlankBytes = [] {
  std::array<char, kHighestColumn> blanks{};
  blanks.fill(' ');
  return blanks;
}();
constexpr AsciiText kBlanks{std::string_view(kBlankBytes.data(), kBlankBytes.size())};

}  // namespace

void Channel::writeFormFeed() {
  fit(kFormFeed.size());
  writeFormFeedByte();
}

void Channel::moveToColumn(int n) {
  int target = (n < 1 || n > kHighestColumn) ? 0 : n - 1;
  if (lineWidth_ > 0) target %= lineWidth_;
  int at = column();
  if (at > target) {
    endLine();
    at = column();
  }
  if (at < target) writeAscii(kBlanks.first(static_cast<std::size_t>(target - at)));
}

// A byte in the line's last column ends the line by itself: an item goes to
// the port in pieces that end there.
void PrinterChannel::writeBytes(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::string_view piece = bytes.substr(0, static_cast<std::size_t>(kWidth - column_));
    port_.send(piece);
    testStatus();
    column_ += static_cast<int>(piece.size());
    bytes.remove_prefix(piece.size());
    if (column_ == kWidth) endLine();
  }
}

void PrinterChannel::writeFormFeedByte() {
  sendLayout(kFormFeed);
  countColumn();
}

// A byte in the line's last column ends the line by itself.
void PrinterChannel::countColumn() {
  if (++column_ == kWidth) endLine();
}

void PrinterChannel::endLine() {
  sendLayout(kLineEnd);
  column_ = 0;
}

void PrinterChannel::sendLayout(std::string_view bytes) {
  port_.sendLayout(bytes);
  testStatus();
}

void PrinterChannel::confirm() {
  port_.confirm();
  testStatus();
}

// Out of paper goes before a fault, a fault before a time-out. A signal
// that came while the port waited ends the run as it would at a key.
void PrinterChannel::testStatus() {
  const PrinterStatus status = port_.status();
  if (status.interruptedBy != 0) throw RunInterrupted{status.interruptedBy};
  if (status.outOfPaper) stopPrinting(kPrinterOutOfPaper);
  if (status.fault) stopPrinting(kPrinterFault);
  if (status.timedOut) stopPrinting(kPrinterTimeOut);
}

// A printer that stood in for the one the user prints on is not what the
// user asked for: why that one was passed over comes first, the stand-in's
// failure last.
void PrinterChannel::stopPrinting(int error) {
  PrinterReport report = port_.report();
  if (report.passedOver.empty()) {
    stopRun(error, kAtPrinterByte,
            {std::move(report.printer), std::move(report.systemMessage), std::move(report.cause),
             std::move(report.hint)});
  }
  FailureDetail detail{{}, std::move(report.passedOver), {}, std::move(report.passedOverHint)};
  detail.triedAfter = "then " + report.printer + " was tried";
  std::string_view separator = ": ";
  for (const std::string* part : {&report.systemMessage, &report.cause}) {
    if (part->empty()) continue;
    detail.triedAfter += separator;
    detail.triedAfter += *part;
    separator = ", ";
  }
  stopRun(error, kAtPrinterByte, std::move(detail));
}

void FileChannel::attach(const std::string& name, std::unique_ptr<OutputFile> file) {
  file_ = std::move(file);
  name_ = name;
  path_ = file_->path();
  column_ = 0;
}

void FileChannel::close() {
  if (!file_) return;
  // The file counts as closed even when closing it fails, so that the
  // error stop does not try again.
  const std::unique_ptr<OutputFile> file = std::move(file_);
  guardFile(kAtOutputFileClose, name_, [&] { file->close(); });
}

// Each item is a write of its own: a frame of no more than the call, the
// failure's handling kept apart from it.
void FileChannel::writeBytes(std::string_view bytes) {
  if (!file_) return;
  column_ += static_cast<int>(bytes.size());
  try {
    file_->append(bytes);
  } catch (const FileError& failure) {
    stopWriting(failure);
  }
}

void FileChannel::endLine() {
  writeLayout(kLineEnd);
  column_ = 0;
}

void FileChannel::writeFormFeedByte() { writeLayout(kFormFeed); }

void FileChannel::writeLayout(std::string_view bytes) {
  if (!file_) return;
  column_ += static_cast<int>(bytes.size());
  try {
    file_->appendLayout(bytes);
  } catch (const FileError& failure) {
    stopWriting(failure);
  }
}

void FileChannel::stopWriting(const FileError& failure) const {
  stopForFile(failure, kAtOutputFileWrite, name_);
}

Channel& Outputs::channel(OutputChannel which) {
  switch (which) {
    case OutputChannel::Printer: return printer_;
    case OutputChannel::File: return file_;
    case OutputChannel::Screen: break;
  }
  return screen_;
}

}  // namespace rr
