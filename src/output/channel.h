// The three output channels and the items written to them: a text, a whole
// number in print style, a move to a column and an end of line. Each channel
// keeps its current column: the characters written on its current line.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "formats/number_mask.h"
#include "formats/print_style.h"
#include "platform/ascii_text.h"
#include "platform/file_system.h"
#include "platform/printer_port.h"
#include "platform/screen.h"

namespace rr {

enum class OutputChannel { Screen, Printer, File };

class Channel {
 public:
  virtual ~Channel() = default;

  // One item: on a channel with a line width, an item that does not fit on
  // the rest of the line starts a new line first. The program's own text
  // (see AsciiText):
  void writeText(AsciiText text) {
    fit(text.size());
    writeAscii(text);
  }
  // and bytes taken from the roster as stored, such as a pilot's name, which
  // may hold any byte: the screen looks at each.
  void writeRosterText(std::string_view bytes) {
    fit(bytes.size());
    writeBytes(bytes);
  }
  void writeNumber(long long value) { writeText(AsciiText::vouched(printStyle(value))); }
  // A number through a mask ("###", "##.##"), as formatMask() writes it.
  template <typename Number>
  void writeMasked(NumberMask mask, Number value) {
    writeText(AsciiText::vouched(formatMask(mask, value)));
  }
  // The form feed that ends a stats sheet: an item of one byte, as a text
  // of it would be, which a printer with a driver takes as a page's end
  // where a form feed inside a text shows as a letter.
  void writeFormFeed();
  // Blanks up to column n (counted from 1); a column already passed ends
  // the line first. n below 1 or above 256 counts as 1.
  void moveToColumn(int n);
  virtual void endLine() = 0;
  int column() const { return currentColumn_; }

 protected:
  // The line width is 0 for a channel without one. It is fixed for the
  // channel's life, and the column (`column`, where the channel keeps it)
  // is read at every item: both are held here rather than asked of the
  // channel each time.
  Channel(int lineWidth, const int& column) : lineWidth_(lineWidth), currentColumn_(column) {}
  // Writes the bytes as they are, with the channel's wrap but no fit check.
  virtual void writeBytes(std::string_view bytes) = 0;
  // The program's own text, with the channel's wrap but no fit check:
  // every channel but the screen takes it as any bytes.
  virtual void writeAscii(AsciiText text) = 0;
  // The form feed's byte, after the fit check; as a text by default.
  virtual void writeFormFeedByte() { writeBytes(kFormFeed); }

  static constexpr std::string_view kFormFeed = "\f";

 private:
  // On a channel with a line width: ends the line first when an item of
  // `size` bytes does not fit on it. An item longer than a whole line that
  // starts a line runs on from there: ending the line first would only add
  // an empty line.
  void fit(std::size_t size) {
    const int at = currentColumn_;
    if (lineWidth_ > 0 && at > 0 && at + static_cast<long long>(size) > lineWidth_) endLine();
  }

  int lineWidth_;
  const int& currentColumn_;
};

// The text display, at its cursor.
class ScreenChannel : public Channel {
 public:
  explicit ScreenChannel(Screen& screen)
      : Channel(Screen::kColumns, screen.cursorColumnPlace()), screen_(screen) {}

  void endLine() override { screen_.newLine(); }
  // The program's own text shown at the cursor with no fit check, as a
  // prompt is.
  void show(AsciiText text) { screen_.writeAscii(text); }
  Screen& model() { return screen_; }

 protected:
  void writeBytes(std::string_view bytes) override { screen_.write(bytes); }
  void writeAscii(AsciiText text) override { screen_.writeAscii(text); }

 private:
  Screen& screen_;
};

// The printer port, an item's bytes at once up to the line's end, its status
// tested after them: the port sends nothing after a byte whose status ends
// the printing, so the run stops there as if each byte had been tested.
class PrinterChannel final : public Channel {
 public:
  static constexpr int kWidth = 80;

  explicit PrinterChannel(PrinterPort& port) : Channel(kWidth, column_), port_(port) {}

  void endLine() override;
  // After the last report: the status of everything printed, tested once more.
  void confirm();

 protected:
  void writeBytes(std::string_view bytes) override;
  void writeAscii(AsciiText text) override { writeBytes(text.view()); }
  void writeFormFeedByte() override;

 private:
  void sendLayout(std::string_view bytes);
  void countColumn();
  void testStatus();
  // Ends the run, naming the printer and what it reported.
  [[noreturn]] void stopPrinting(int error);

  PrinterPort& port_;
  int column_ = 0;
};

// The output file: no line width; every item is in the file once written.
class FileChannel final : public Channel {
 public:
  FileChannel() : Channel(0, column_) {}

  // Writes from now on to `file`, opened under `name` and ready for the
  // reports (see openOutputFile).
  void attach(const std::string& name, std::unique_ptr<OutputFile> file);
  // Closes the file; nothing when none is open.
  void close();
  bool isOpen() const { return file_ != nullptr; }
  // The name the file was opened under; empty before attach().
  const std::string& name() const { return name_; }
  // The file's full path as the system reached it; empty before attach().
  const std::string& path() const { return path_; }

  void endLine() override;

 protected:
  void writeBytes(std::string_view bytes) override;
  void writeAscii(AsciiText text) override { writeBytes(text.view()); }
  void writeFormFeedByte() override;

 private:
  // The line end's or the form feed's bytes: the report's own layout, which
  // a UTF-8 file tells apart from a name's bytes.
  void writeLayout(std::string_view bytes);
  // Ends the run on a failure of a write to the file.
  [[noreturn]] void stopWriting(const FileError& failure) const;

  std::unique_ptr<OutputFile> file_;
  std::string name_;
  std::string path_;
  int column_ = 0;
};

// The channels of one run.
class Outputs {
 public:
  Outputs(Screen& screen, PrinterPort& printer) : screen_(screen), printer_(printer) {}

  ScreenChannel& screen() { return screen_; }
  PrinterChannel& printer() { return printer_; }
  FileChannel& file() { return file_; }
  Channel& channel(OutputChannel which);

 private:
  ScreenChannel screen_;
  PrinterChannel printer_;
  FileChannel file_;
};

}  // namespace rr
