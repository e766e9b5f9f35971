#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/printed_text.h"

namespace rr {
namespace {

std::string printed(std::string_view bytes) {
  PrintedText text;
  std::string out;
  for (char byte : bytes) text.add(static_cast<std::uint8_t>(byte), out);
  text.finish();
  return out;
}

struct PrintedCase {
  const char* name;
  std::string bytes;
  std::string document;
};

class PrintedTextTest : public testing::TestWithParam<PrintedCase> {};

TEST_P(PrintedTextTest, IsTheDocumentAQueueWithADriverReads) {
  EXPECT_EQ(printed(GetParam().bytes), GetParam().document);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, PrintedTextTest,
    testing::Values(PrintedCase{"CodePageLettersAsGlyphs", "J\x81rgen M\x84\xe1ig\r\n", "Jürgen Mäßig\r\n"},
                    PrintedCase{"LowBytesAndDelAsTheScreenShowsThem", "\x01\x1b\x7f\xc9\xff", "☺←⌂╔ "},
                    PrintedCase{"NulDropped", std::string("a\0b", 3), "ab"},
                    PrintedCase{"TheClosingFormFeedAndLineEndDropped", "one\r\n\f\r\n", "one\r\n"},
                    PrintedCase{"FormFeedsBetweenSheetsKept", "one\f\r\ntwo\f\r\n", "one\f\r\ntwo"},
                    PrintedCase{"OfTwoClosingFormFeedsTheFirstKept", "one\f\r\n\f\r\n", "one\f\r\n"},
                    PrintedCase{"AShortTablesLastLineEndKept", "row\r\n", "row\r\n"},
                    PrintedCase{"AFormFeedBeforeTextKept", "\fx", "\fx"}),
    [](const testing::TestParamInfo<PrintedCase>& each) { return each.param.name; });

}  // namespace
}  // namespace rr
