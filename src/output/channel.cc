#include "output/channel.h"

#include <array>

#include "failure/file_errors.h"
#include "failure/run_stop.h"

namespace rr {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kHighestColumn = 256;

// Enough blanks for any move to a column, written from here without a copy.
constexpr std::array<char, kHighestColumn> kBlanks = [] {
  std::array<char, kHighestColumn> blanks{};
  blanks.fill(' ');
  return blanks;
}();

}  // namespace

// An item longer than a whole line that starts a line runs on from there:
// ending the line first would only add an empty line.
void Channel::writeText(std::string_view text) {
  fit(text.size());
  writeBytes(text);
}

void Channel::writeFormFeed() {
  fit(kFormFeed.size());
  writeFormFeedByte();
}

void Channel::fit(std::size_t size) {
  const int width = lineWidth();
  if (width > 0) {
    const int at = column();
    if (at > 0 && at + static_cast<long long>(size) > width) endLine();
  }
}

void Channel::moveToColumn(int n) {
  int target = (n < 1 || n > kHighestColumn) ? 0 : n - 1;
  if (lineWidth() > 0) target %= lineWidth();
  if (column() > target) endLine();
  if (column() < target)
    writeBytes(std::string_view(kBlanks.data(), static_cast<std::size_t>(target - column())));
}

void ScreenChannel::writeBytes(std::string_view bytes) { screen_.write(bytes); }

void PrinterChannel::writeBytes(std::string_view bytes) {
  for (const char byte : bytes) {
    send(static_cast<std::uint8_t>(byte));
    countColumn();
  }
}

void PrinterChannel::writeFormFeedByte() {
  sendLayout(static_cast<std::uint8_t>(kFormFeed.front()));
  countColumn();
}

// A byte in the line's last column ends the line by itself.
void PrinterChannel::countColumn() {
  if (++column_ == kWidth) endLine();
}

void PrinterChannel::endLine() {
  for (const char byte : kLineEnd) sendLayout(static_cast<std::uint8_t>(byte));
  column_ = 0;
}

void PrinterChannel::send(std::uint8_t byte) {
  port_.send(byte);
  testStatus();
}

void PrinterChannel::sendLayout(std::uint8_t byte) {
  port_.sendLayout(byte);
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

void FileChannel::writeBytes(std::string_view bytes) {
  if (!file_) return;
  guardFile(kAtOutputFileWrite, name_, [&] { file_->append(bytes); });
  column_ += static_cast<int>(bytes.size());
}

void FileChannel::endLine() {
  writeLayout(kLineEnd);
  column_ = 0;
}

void FileChannel::writeFormFeedByte() { writeLayout(kFormFeed); }

void FileChannel::writeLayout(std::string_view bytes) {
  if (!file_) return;
  guardFile(kAtOutputFileWrite, name_, [&] { file_->appendLayout(bytes); });
  column_ += static_cast<int>(bytes.size());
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
