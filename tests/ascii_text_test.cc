#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/ascii_text.h"

namespace rr {
namespace {

TEST(AsciiText, IsTheBytesAsWritten) {
  constexpr AsciiText text = "Status: ";
  EXPECT_EQ(text.view(), "Status: ");
  EXPECT_EQ(text.size(), 8U);
  EXPECT_EQ(text.first(3).view(), "Sta");
  EXPECT_EQ(text.first(20).view(), "Status: ");
  EXPECT_EQ(text.after(3).view(), "tus: ");
  EXPECT_EQ(text.after(8).view(), "");
  EXPECT_TRUE(AsciiText().empty());
  EXPECT_EQ(AsciiText::vouched(" 1234 ").view(), " 1234 ");
}

// A debug build checks every text vouched for: a byte from outside passed
// for the program's own text stops there, before any screen shows it.
TEST(AsciiText, ADebugBuildRefusesAnotherByteVouchedFor) {
#ifdef NDEBUG
  GTEST_SKIP() << "an optimised build takes the program's word";
#else
  for (const std::string& bytes : {std::string("\a"), std::string(1, '\0'), std::string("ab\ncd"),
                                   std::string("\x7f"), std::string("\x81")}) {
    EXPECT_THROW(AsciiText::vouched(bytes), std::logic_error) << "byte " << int(bytes.back());
  }
  std::string every;
  for (char byte = ' '; byte <= '~'; ++byte) every += byte;
  EXPECT_NO_THROW(AsciiText::vouched(every));
#endif
}

}  // namespace
}  // namespace rr
