#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/printed_text.h"

namespace rr {
namespace {

// A run of bytes as the printer channel sends them: the report's text, or
// its own layout (line ends and the sheet's form feed).
struct Piece {
  bool layout;
  std::string bytes;
};

std::string printed(const std::vector<Piece>& pieces) {
  PrintedText text;
  std::string out;
  for (const Piece& piece : pieces) {
    for (const char byte : piece.bytes) {
      if (piece.layout) {
        text.addLayout(static_cast<std::uint8_t>(byte), out);
      } else {
        text.add(static_cast<std::uint8_t>(byte), out);
      }
    }
  }
  text.finish();
  return out;
}

// Bytes as a report writes them when no text holds CR, LF or FF: those
// three are its layout.
std::vector<Piece> report(std::string_view bytes) {
  std::vector<Piece> pieces;
  for (const char byte : bytes) {
    const bool layout = byte == '\r' || byte == '\n' || byte == '\f';
    if (pieces.empty() || pieces.back().layout != layout) pieces.push_back({layout, {}});
    pieces.back().bytes += byte;
  }
  return pieces;
}

Piece text(std::string bytes) { return {false, std::move(bytes)}; }
Piece layout(std::string bytes) { return {true, std::move(bytes)}; }

struct PrintedCase {
  const char* name;
  std::vector<Piece> pieces;
  std::string document;
};

class PrintedTextTest : public testing::TestWithParam<PrintedCase> {};

TEST_P(PrintedTextTest, IsTheDocumentAQueueWithADriverReads) {
  EXPECT_EQ(printed(GetParam().pieces), GetParam().document);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PrintedTextTest,
    testing::Values(
        PrintedCase{"CodePageLettersAsGlyphs", report("J\x81rgen M\x84\xe1ig\r\n"), "Jürgen Mäßig\r\n"},
        PrintedCase{"LowBytesAndDelAsTheScreenShowsThem", report("\x01\x1b\x7f\xc9\xff"), "☺←⌂╔ "},
        PrintedCase{"NulDropped", report(std::string("a\0b", 3)), "ab"},
        PrintedCase{"TheClosingFormFeedAndLineEndDropped", report("one\r\n\f\r\n"), "one\r\n"},
        PrintedCase{"TheLineEndAfterAFormFeedBelongsToIt", report("one\f\r\ntwo\f\r\n"), "one\ftwo"},
        PrintedCase{"ASecondLineEndAfterAFormFeedIsALine", report("one\f\r\n\r\ntwo"), "one\f\r\ntwo"},
        PrintedCase{"OfTwoClosingFormFeedsTheFirstKept", report("one\f\r\n\f\r\n"), "one\f"},
        PrintedCase{"AShortTablesLastLineEndKept", report("row\r\n"), "row\r\n"},
        PrintedCase{"AFormFeedBeforeTextKept", report("\fx"), "\fx"},
        // A pilot's name holding CR, LF and FF: letters, not breaks.
        PrintedCase{"ControlBytesOfANameAsGlyphs", {text("A\rB\nC\fD"), layout("\r\n")}, "A♪B◙C♀D\r\n"},
        PrintedCase{"ANameAfterASheetsFormFeedOnTheNewPage",
                    {layout("\f\r\n"), text("\f\r\n"), layout("\r\n")},
                    "\f♀♪◙\r\n"}),
    [](const testing::TestParamInfo<PrintedCase>& each) { return each.param.name; });

}  // namespace
}  // namespace rr
