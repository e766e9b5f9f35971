/*
 * Drives the printer, screen and file channels through the same kinds of calls (items of text,
 * column moves, line ends) and checks the bytes or cursor positions that come out. Each channel is
 * built over something the test can inspect: a recording printer port, a screen model, or a real
 * file in a temporary folder. The printer and screen tests turn on a line of 80 columns, while the
 * file tests expect no width at all. A printer fault or a file that cannot be created is expected
 * as a thrown RunStop, checked by its error code and its location.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/screen_model.h"
#include "failure/run_stop.h"
#include "output/channel.h"
#include "output/output_file.h"
#include "support/fakes.h"
#include "support/native_file_system.h"
#include "support/temp_folder.h"

namespace rr {
namespace {

using test::FakePrinterPort;

// The printer's bytes, with CR LF shown as "|" to keep the expectations short.
std::string printed(const FakePrinterPort& port) {
  std::string text;
  const std::string& bytes = port.bytes();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Only a full CR LF pair is folded, and the extra step of i skips its LF. A lone CR or LF
    // stays in the text as it is, so a broken line end still shows up in a failed comparison.
    if (bytes.compare(i, 2, "\r\n") == 0) {
      text += '|';
      ++i;
    } else {
      text += bytes[i];
    }
  }
  return text;
}

// n must not be negative, here and in chars(): the cast would turn it into a huge length and the
// string's constructor would throw.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string chars(int n, char c = 'x') { return std::string(static_cast<std::size_t>(n), c); }
// An item of n letters, made at run time as a number's text is.
void writeChars(Channel& channel, int n, char c = 'x') { channel.writeText(AsciiText::vouched(chars(n, c))); }

// One row of the table below: items runs against a new channel, and expected is in the notation of
// printed(), with "|" for each line end. The name becomes part of the test's name, so it may hold
// only letters and digits.
struct PrinterCase {
  const char* name;
  std::function<void(Channel&)> items;
  std::string expected;
};

class PrinterItems : public testing::TestWithParam<PrinterCase> {};

// An item that does not fit goes whole to the next line: 75 + 11 = 86 is over 80, so the line end
// comes before the 11. With 75 + 5 = 80 the item fits and the full line ends by itself, so a
// following endLine() adds a second, empty line, hence "||".
TEST_P(PrinterItems, FollowTheLineRules) {
  FakePrinterPort port;
  PrinterChannel printer(port);
  GetParam().items(printer);
  EXPECT_EQ(printed(port), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, PrinterItems,
    testing::Values(
        PrinterCase{"ElevenCharactersAfter75StartANewLine",
                    [](Channel& c) { writeChars(c, 75); writeChars(c, 11, 'y'); },
                    chars(75) + "|" + chars(11, 'y')},
        PrinterCase{"FiveCharactersAfter75FillTheLineWhichEndsByItself",
                    [](Channel& c) { writeChars(c, 75); c.writeText("yyyyy"); c.endLine(); },
                    chars(75) + "yyyyy||"},
        PrinterCase{"AnItemLongerThanTheLineRunsOn",
                    [](Channel& c) { writeChars(c, 170); },
                    chars(80) + "|" + chars(80) + "|" + chars(10)},
        PrinterCase{"MoveOnAnEmptyLineWritesBlanks",
                    [](Channel& c) { c.moveToColumn(20); c.writeText("S"); },
                    blanks(19) + "S"},
        PrinterCase{"MoveAfterSixteenWritesThree",
                    [](Channel& c) { writeChars(c, 16); c.moveToColumn(20); c.writeText("S"); },
                    chars(16) + blanks(3) + "S"},
        PrinterCase{"MoveToTheCurrentColumnWritesNothing",
                    [](Channel& c) { writeChars(c, 41); c.moveToColumn(42); c.writeText("M"); },
                    chars(41) + "M"},
        PrinterCase{"MoveToAPassedColumnEndsTheLineFirst",
                    [](Channel& c) { writeChars(c, 25); c.moveToColumn(20); c.writeText("S"); },
                    chars(25) + "|" + blanks(19) + "S"},
        PrinterCase{"ColumnsOutsideOneTo256CountAsOne",
                    [](Channel& c) { c.writeText("ab"); c.moveToColumn(0); c.writeText("c"); c.moveToColumn(300); },
                    "ab|c|"},
        PrinterCase{"ColumnsBeyondTheWidthWrapAround",
                    [](Channel& c) { c.moveToColumn(85); c.writeText("x"); },
                    blanks(4) + "x"},
        PrinterCase{"NumbersInPrintStyle",
                    [](Channel& c) { c.writeNumber(7); c.writeNumber(-7); c.writeNumber(0); c.endLine(); },
                    " 7 -7  0 |"},
        PrinterCase{"ControlBytesCountOneColumnEach",
                    [](Channel& c) { c.writeRosterText(std::string("\f\0", 2)); c.moveToColumn(4); c.writeText("x"); },
                    std::string("\f\0", 2) + " x"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

TEST(PrinterStatus, FailureEndsTheRunRightAfterTheFailingByte) {
  struct Case {
    PrinterStatus status;
    int error;
  };
  const Case cases[] = {
      {{true, false, false}, kPrinterOutOfPaper},
      {{false, true, false}, kPrinterFault},
      {{false, false, true}, kPrinterTimeOut},
      {{true, true, true}, kPrinterOutOfPaper},  // paper before fault before time-out
      {{false, true, true}, kPrinterFault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("error " + std::to_string(c.error));
    FakePrinterPort port;
    // Positions count from 0, so the status turns bad at "d". That byte has already reached the
    // port when the failure is noticed, which is why "abcd" is expected below and nothing of
    // "efgh".
    port.failAt(3, c.status);
    PrinterChannel printer(port);
    try {
      printer.writeText("abcdefgh");
      FAIL() << "the run went on";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.error, c.error);
      EXPECT_EQ(stop.location, kAtPrinterByte);
    }
    EXPECT_EQ(port.bytes(), "abcd");
  }
}

// The port is handed each item at once, in pieces that end at the line's
// last column, and each line end as one piece of layout.
TEST(PrinterChannel, HandsThePortAnItemAtOnceUpToTheLineEnd) {
  // Keeps one entry for each call, so the test sees how the bytes were split and not just their
  // sum. Angle brackets mark what came through sendLayout(), and the empty status reports no
  // failure.
  class PieceRecorder : public PrinterPort {
   public:
    void send(std::string_view bytes) override { pieces.emplace_back(bytes); }
    void sendLayout(std::string_view bytes) override { pieces.push_back("<" + std::string(bytes) + ">"); }
    PrinterStatus status() override { return {}; }
    void finish() override {}
    std::vector<std::string> pieces;
  };
  PieceRecorder port;
  PrinterChannel printer(port);
  writeChars(printer, 75, 'a');
  // 75 + 5 fills column 80, so the first line end comes from this item. The 100 letters then start
  // on an empty line and split into 80 and 20, with a line end of their own between them.
  printer.writeText("bcdef");
  writeChars(printer, 100, 'g');
  printer.endLine();
  const std::vector<std::string> expected = {
      std::string(75, 'a'), "bcdef", "<\r\n>", std::string(80, 'g'), "<\r\n>",
      std::string(20, 'g'), "<\r\n>"};
  EXPECT_EQ(port.pieces, expected);
}

// The program's own text and a roster's bytes fit and wrap alike.
TEST(ScreenChannel, FitCheckAndWrapFollowTheCursor) {
  const struct {
    const char* name;
    void (*write)(Channel&, int, char);
  } writers[] = {
      {"the program's own text", [](Channel& c, int n, char letter) { writeChars(c, n, letter); }},
      {"a roster's bytes", [](Channel& c, int n, char letter) { c.writeRosterText(chars(n, letter)); }},
  };
  for (const auto& writer : writers) {
    SCOPED_TRACE(writer.name);
    // A new screen for each writer puts the cursor back on row 0, which the row numbers below rely
    // on.
    ScreenModel screen;
    ScreenChannel channel(screen);
    writer.write(channel, 75, 'x');
    writer.write(channel, 11, 'y');
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(channel.column(), 11);
    // 11 + 69 = 80.
    writer.write(channel, 69, 'x');  // fills the line to column 80: the cursor wraps
    EXPECT_EQ(screen.cursorRow(), 2);
    EXPECT_EQ(channel.column(), 0);
    channel.moveToColumn(42);
    // column() counts the columns already passed, from 0, while moveToColumn() counts from 1, so a
    // move to 42 reads back as 41.
    EXPECT_EQ(channel.column(), 41);
  }
}

// Members are destroyed in reverse order, so the file channel goes first, then the file system,
// and the folder last. Keep folder_ at the top.
class FileChannelTest : public testing::Test {
 protected:
  test::TempFolder folder_;
  std::unique_ptr<FileSystem> files_ = test::makeNativeFileSystem();
  FileChannel file_;

  // The typed name is expected on disk in capitals: the tests open out.txt and read back OUT.TXT.
  void open(const std::string& typed) { openOutputFile(file_, *files_, typed, "ROSTER.DAT"); }
};

TEST_F(FileChannelTest, HasNoWidthAndEndsLinesWithCrLf) {
  open("out.txt");
  writeChars(file_, 75);
  writeChars(file_, 11, 'y');
  // 75 + 11 = 86 characters stand on the line, so reaching column 100 takes 99 - 86 = 13 blanks.
  // The later move to column 5 leaves 4 blanks, which stay in the file although no line end
  // follows them.
  file_.moveToColumn(100);
  file_.writeText("z");
  file_.endLine();
  file_.moveToColumn(5);
  file_.close();
  EXPECT_EQ(folder_.read("OUT.TXT"), chars(75) + chars(11, 'y') + blanks(13) + "z\r\n" + blanks(4));
}

// The file has no width: a move reaches every column up to 256, the
// highest, and one beyond it counts as a move to column 1.
TEST_F(FileChannelTest, AMoveReachesColumn256AndNoFurther) {
  open("out.txt");
  file_.moveToColumn(256);
  file_.writeText("x");
  file_.endLine();
  // On a fresh line a move to column 1 writes nothing, so "y" directly follows the CR LF. Taken as
  // a real column, 257 would put 256 blanks before it.
  file_.moveToColumn(257);
  file_.writeText("y");
  file_.close();
  EXPECT_EQ(folder_.read("OUT.TXT"), blanks(255) + "x\r\ny");
}

TEST_F(FileChannelTest, EveryItemIsInTheFileOnceWritten) {
  open("out.txt");
  file_.writeText("Stats");
  // Read while the channel is still open: text held back until close() would fail here. The move
  // to column 8 is checked the same way and adds 7 - 5 = 2 blanks.
  EXPECT_EQ(folder_.read("OUT.TXT"), "Stats");
  file_.moveToColumn(8);
  EXPECT_EQ(folder_.read("OUT.TXT"), "Stats  ");
  file_.close();
  EXPECT_FALSE(file_.isOpen());
  file_.close();  // closing again does nothing
}

TEST_F(FileChannelTest, CreateInAMissingFolderIsPathNotFound) {
  try {
    // The temporary folder starts without NOWHERE, and opening the output must stop the run
    // instead of making the folder.
    open("NOWHERE/out.txt");
    FAIL() << "the file was created";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.error, kPathNotFound);
    EXPECT_EQ(stop.location, kAtOutputFileCreate);
  }
}

}  // namespace
}  // namespace rr
