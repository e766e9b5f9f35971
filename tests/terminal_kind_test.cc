/*
 * Checks terminalCanDraw() against a table of terminal names: four real terminals can draw, while
 * an empty name, "dumb" and "unknown" cannot.
 */
#include "console/terminal_kind.h"

#include <gtest/gtest.h>

namespace rr::test {
namespace {

TEST(TerminalKind, OnlyANamedTerminalDraws) {
  const std::pair<const char*, bool> cases[] = {
      {"xterm-256color", true}, {"screen", true},   {"vt100", true}, {"linux", true}, {"", false},
      {"dumb", false},          {"unknown", false},
  };
  for (const auto& [term, draws] : cases) EXPECT_EQ(terminalCanDraw(term), draws) << term;
}

}  // namespace
}  // namespace rr::test
