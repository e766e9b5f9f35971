#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "formats/number_mask.h"
#include "formats/print_style.h"

namespace rr {
namespace {

using MaskValue = std::variant<long long, float>;

struct MaskCase {
  const char* mask;
  MaskValue value;
  const char* expected;
};

std::string format(const MaskCase& c) {
  return std::visit([&](auto v) { return formatMask(c.mask, v); }, c.value);
}

class MaskExamples : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskExamples, GiveTheExactText) { EXPECT_EQ(format(GetParam()), GetParam().expected); }

// The examples of the masks' rules, each result as its exact characters.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MaskExamples, testing::Values(
    MaskCase{"###", 5LL, "  5"},
    MaskCase{"###", 0LL, "  0"},
    MaskCase{"###", 999LL, "999"},
    MaskCase{"###", 1000LL, "%1000 "},
    MaskCase{"###", -5LL, " -5"},
    MaskCase{"###", -99LL, "-99"},
    MaskCase{"#", 0LL, "0"},
    MaskCase{"###", -100LL, "%-100 "},
    MaskCase{"##", 100LL, "%100 "},
    MaskCase{"#####", 12345LL, "12345"},
    MaskCase{"##.##", 99.0F, "99.00"},
    MaskCase{"##.##", 0.5F, " 0.50"},
    MaskCase{"##.##", 0.125F, " 0.13"},
    MaskCase{"##.##", 9.996F, "10.00"},
    MaskCase{"##.##", 2.675F, " 2.67"},       // the float lies just below 2.675
    MaskCase{"##.##", 125.0F, "%125 "},
    MaskCase{"##.##", 400.0F / 3.0F, "%133.3333282470703 "},
    MaskCase{"##.####", 99.0F, "99.0000"},
    MaskCase{"#.###", 2.0F, "2.000"},
    MaskCase{"#.###", 12.5F, "%12.5 "},
    MaskCase{"###.###", 0.5F, "  0.500"},
    // The minus stays on a value that rounds to zero.
    MaskCase{"##.##", -0.001F, "-0.00"},
    // A carry adds an integer digit and can push the value into overflow.
    MaskCase{"#.###", 9.9996F, "%9.999600410461426 "},
    MaskCase{"##", 9LL, " 9"},
    MaskCase{"###", 65535LL, "%65535 "},
    MaskCase{"###", -32768LL, "%-32768 "},
    // The ratios of the reports, each the float quotient of two counts.
    MaskCase{"##.####", 232.0F / 27.0F, " 8.5926"},
    MaskCase{"###.###", 9840.0F / 112.0F, " 87.857"},
    MaskCase{"#.###", 35.0F / 112.0F, "0.313"},
    MaskCase{"##.##", 1.0F / 3.0F, " 0.33"},
    MaskCase{"###.###", 65535.0F / 1.0F, "%65535 "},
    MaskCase{"###.###", 65535.0F / 7.0F, "%9362.142578125 "}));
// clang-format on

struct PrintStyleCase {
  float value;
  const char* expected;
};

class NonWholePrintStyle : public testing::TestWithParam<PrintStyleCase> {};

TEST_P(NonWholePrintStyle, GivesSixteenSignificantDigits) {
  EXPECT_EQ(printStyle(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, NonWholePrintStyle, testing::Values(
    PrintStyleCase{0.5F, " .5 "},
    PrintStyleCase{-0.5F, "-.5 "},
    PrintStyleCase{400.0F / 3.0F, " 133.3333282470703 "},
    PrintStyleCase{1.0F / 256.0F, " 3.90625E-003 "},
    PrintStyleCase{-1.0F / 256.0F, "-3.90625E-003 "},
    PrintStyleCase{0.0625F, " 6.25E-002 "},
    PrintStyleCase{0.1F, " .1000000014901161 "},
    PrintStyleCase{0.03125F * 3.0F, " 9.375E-002 "},
    PrintStyleCase{12.5F, " 12.5 "},
    PrintStyleCase{2.0F, " 2 "}));
// clang-format on

TEST(WholePrintStyle, HasSignPositionDigitsAndTrailingBlank) {
  EXPECT_EQ(printStyle(7LL), " 7 ");
  EXPECT_EQ(printStyle(-7LL), "-7 ");
  EXPECT_EQ(printStyle(0LL), " 0 ");
  EXPECT_EQ(printStyle(1234LL), " 1234 ");
  EXPECT_EQ(numberString(3), " 3");
  EXPECT_EQ(numberString(-3), "-3");
}

}  // namespace
}  // namespace rr
