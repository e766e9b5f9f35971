#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <variant>
#include <vector>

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
    // The minus stays on a value that rounds to zero; zero of either sign
    // is no negative value.
    MaskCase{"##.##", -0.001F, "-0.00"},
    MaskCase{"##.##", -0.0F, " 0.00"},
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
    MaskCase{"###.###", 65535.0F / 7.0F, "%9362.142578125 "},
    // Values that the whole-number digits do not hold take the C++
    // library's digits: the smallest floats and the largest.
    MaskCase{"#.###", 1e-30F, "0.000"},
    MaskCase{"##.###", -1e-30F, "-0.000"},
    MaskCase{"#.###", -1e-30F, "%-1.000000003171077E-030 "},
    MaskCase{"#####", 3e20F, "%3.000000060122632E+020 "},
    // No mask of the program is longer than 14 places.
    MaskCase{"###############", 5LL, "%5 "},
    MaskCase{"#.##############", 0.5F, "%.5 "}));
// clang-format on

// The masks' rule worked on decimal digit strings, from the digits of the
// value and the power of ten of the first one: half up on the first dropped
// fraction digit, the overflow form when the integer part does not fit.
std::string maskedByDigits(std::string_view mask, bool negative, std::string digits, int firstPower,
                           const std::string& printed) {
  const std::size_t point = mask.find('.');
  const std::size_t integerPlaces = point == std::string_view::npos ? mask.size() : point;
  const std::size_t places = point == std::string_view::npos ? 0 : mask.size() - point - 1;
  // Leading and trailing zeros so that the digits run from 10^0 at least to
  // the first dropped place.
  if (firstPower < 0) {
    digits.insert(0, static_cast<std::size_t>(-firstPower), '0');
    firstPower = 0;
  }
  const auto integerCount = static_cast<std::size_t>(firstPower) + 1;
  if (digits.size() < integerCount + places + 1) digits.resize(integerCount + places + 1, '0');
  std::string kept = digits.substr(0, integerCount + places);
  if (digits[integerCount + places] >= '5') {
    std::size_t at = kept.size();
    while (at > 0 && kept[at - 1] == '9') kept[--at] = '0';
    if (at == 0) {
      kept.insert(0, "1");
    } else {
      ++kept[at - 1];
    }
  }
  std::string integer = kept.substr(0, kept.size() - places);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  if (integer.size() + (negative ? 1 : 0) > integerPlaces)
    return "%" + printed.substr(printed[0] == ' ' ? 1 : 0);
  std::string text = (negative ? "-" : "") + integer;
  if (places > 0) text += "." + kept.substr(kept.size() - places);
  if (text.size() < mask.size()) text.insert(0, mask.size() - text.size(), ' ');
  return text;
}

// A value as decimal digits: its sign, its digits and the power of ten of
// the first one; a float's as the C library formats its 16 significant
// digits.
struct DigitsOf {
  bool negative;
  std::string digits;
  int firstPower;
};

DigitsOf digitsOf(float value) {
  if (std::trunc(value) == value) {
    const std::string digits = std::to_string(static_cast<long long>(std::fabs(value)));
    return {value < 0, digits, static_cast<int>(digits.size()) - 1};
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.15e", static_cast<double>(value));
  std::string scientific(text);
  const bool negative = scientific[0] == '-';
  if (negative) scientific.erase(0, 1);
  const std::size_t e = scientific.find('e');
  return {negative, scientific.substr(0, 1) + scientific.substr(2, e - 2),
          std::stoi(scientific.substr(e + 1))};
}

// The masks of the reports, and the longest mask the routine takes, whose
// places reach the digits of the smallest floats.
constexpr const char* kSweptMasks[] = {"##.##", "##.####", "###.###", "#.###",          "###",
                                       "#####", "#",       "####.#",  "#.#############"};

float floatFromBits(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Floats from 2^-40 to 2^25 of both signs, a stride apart: the smallest
// have more binary places than the whole-number path holds.
std::vector<float> sweptFloats() {
  std::vector<float> values;
  for (std::uint32_t bits = 0x2B800000U; bits < 0x4C000000U; bits += 0xEA61U) {
    values.push_back(floatFromBits(bits));
    values.push_back(-floatFromBits(bits));
  }
  return values;
}

TEST(MaskSweep, FloatsGiveTheTextOfTheirSixteenDigitsRounded) {
  int mismatches = 0;
  for (const float value : sweptFloats()) {
    const DigitsOf d = digitsOf(value);
    const std::string printed = printStyle(value);
    for (const char* mask : kSweptMasks) {
      const std::string expected = maskedByDigits(mask, d.negative, d.digits, d.firstPower, printed);
      const std::string text = formatMask(mask, value);
      if (text != expected && ++mismatches <= 5) ADD_FAILURE() << mask << " " << value << ": " << text;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(MaskSweep, WholeNumbersGiveTheirDigitsInTheMask) {
  for (const long long value :
       {0LL, 1LL, -1LL, 9LL, 99999LL, -99999LL, 100000LL, 123456789012LL, -9223372036854775807LL - 1}) {
    for (const char* mask : kSweptMasks) {
      std::string digits = std::to_string(value);
      if (digits[0] == '-') digits.erase(0, 1);
      EXPECT_EQ(
          formatMask(mask, value),
          maskedByDigits(mask, value < 0, digits, static_cast<int>(digits.size()) - 1, printStyle(value)))
          << mask << " " << value;
    }
  }
}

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
    PrintStyleCase{2.0F, " 2 "},
    // An exact tie after the 16th digit goes to the even digit; a 5 with
    // more digits after it rounds up whatever the 16th.
    PrintStyleCase{1638401.0F / 16384.0F, " 100.0000610351562 "},
    PrintStyleCase{25.0F / 3.0F, " 8.333333015441895 "},
    PrintStyleCase{-0.0F, " 0 "},
    // A whole float of more than 16 digits, rounded like any other.
    PrintStyleCase{1e17F, " 9.999999843067494E+016 "},
    // The smallest float and the largest, exact to their 16th digit.
    PrintStyleCase{std::numeric_limits<float>::denorm_min(), " 1.401298464324817E-045 "},
    PrintStyleCase{-std::numeric_limits<float>::max(), "-3.402823466385289E+038 "}));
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
