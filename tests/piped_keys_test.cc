#include "console/piped_keys.h"

#include <gtest/gtest.h>

namespace rr {
namespace {

TEST(PipedKeys, KeysSplitAcrossReadsAreKeptWhole) {
  PipedKeys keys;
  EXPECT_FALSE(keys.ready());
  EXPECT_EQ(keys.next(), std::nullopt);
  keys.append("a\x1b");
  EXPECT_EQ(keys.next(), (Key{KeyKind::Character, 'a'}));
  EXPECT_EQ(keys.next(), std::nullopt);  // an Esc, or the start of the Left arrow
  EXPECT_FALSE(keys.ready());            // so the screen is shown before the wait for more
  keys.append("[D\r");
  EXPECT_EQ(keys.next(), Key{KeyKind::Left});
  EXPECT_EQ(keys.next(), Key{KeyKind::Enter});
  keys.append("\n");  // the LF of the CR LF read before: no key of its own
  EXPECT_FALSE(keys.ready());
  EXPECT_EQ(keys.next(), std::nullopt);
  keys.append("b");
  EXPECT_TRUE(keys.ready());
  EXPECT_EQ(keys.next(), (Key{KeyKind::Character, 'b'}));
  EXPECT_FALSE(keys.ready());
}

TEST(PipedKeys, AfterTheEndOfInputEveryKeyIsEnter) {
  PipedKeys keys;
  keys.append("\x1b");
  keys.end();
  EXPECT_TRUE(keys.ready());
  EXPECT_EQ(keys.next(), Key{KeyKind::Escape});
  EXPECT_EQ(keys.next(), Key{KeyKind::Enter});
  EXPECT_EQ(keys.next(), Key{KeyKind::Enter});
}

}  // namespace
}  // namespace rr
