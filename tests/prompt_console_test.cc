#include <gtest/gtest.h>

#include <string>

#include "failure/run_stop.h"
#include "output/prompt_console.h"
#include "support/fakes.h"

namespace rr {
namespace {

struct AskCase {
  const char* name;
  std::string typed;  // bytes as piped keys
  std::string answer;
  std::string shown;  // the screen's first row after the prompt "Q"
};

class AskLineKeys : public testing::TestWithParam<AskCase> {};

TEST_P(AskLineKeys, GiveTheAnswerAndTheScreen) {
  ScreenModel screen;
  ScreenChannel channel(screen);
  test::ScriptedKeyboard keyboard(GetParam().typed);
  PromptConsole console(channel, keyboard);
  EXPECT_EQ(console.askLine("Q"), GetParam().answer);
  std::string row = screen.rowBytes(0);
  row.erase(row.find_last_not_of(' ') + 1);
  EXPECT_EQ(row, GetParam().shown);
  EXPECT_EQ(screen.cursorRow(), 1);  // the line was ended
  EXPECT_EQ(screen.cursorColumn(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, AskLineKeys,
    testing::Values(
        AskCase{"Plain", "s\n", "s", "Q? s"},
        AskCase{"LeadingBlanksDropped", "  s\n", "s", "Q?   s"},
        AskCase{"TrailingBlankKept", "  s \n", "s ", "Q?   s"},
        AskCase{"CommaCutsTheAnswer", "a,b\n", "a", "Q? a,b"},
        AskCase{"BlanksAloneGiveTheEmptyAnswer", "   \n", "", "Q?"},
        AskCase{"BackspaceRemovesTheLast", "abc\bd\n", "abd", "Q? abd"},
        AskCase{"DeleteIsBackspace", "ab\x7f\x7f\x7fz\r", "z", "Q? z"},
        AskCase{"LeftArrowRemovesTheLast", "ab\x1b[Dc\n", "ac", "Q? ac"},
        AskCase{"LeftArrowOfTheKeypadToo", "ab\x1bODc\n", "ac", "Q? ac"},
        AskCase{"EscClearsTheLine", "abc\x1bxy\n", "xy", "Q? xy"},
        AskCase{"BackspaceOnAnEmptyLineDoesNothing", "\b\bq\n", "q", "Q? q"},
        AskCase{"OtherKeysDoNothing", "a\x01\x1f\x80\xe9" "b\n", "ab", "Q? ab"},
        AskCase{"CrLfIsOneEnter", "x\r\n", "x", "Q? x"},
        AskCase{"EndOfInputIsEnter", "tail", "tail", "Q? tail"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

TEST(AskLine, KeepsAtMost255Characters) {
  ScreenModel screen;
  ScreenChannel channel(screen);
  test::ScriptedKeyboard keyboard(std::string(300, 'k') + "\bZ\n");
  PromptConsole console(channel, keyboard);
  const std::string answer = console.askLine("");
  EXPECT_EQ(answer, std::string(254, 'k') + "Z");
}

TEST(AskLine, EmptyPromptShowsTheQuestionMarkAlone) {
  ScreenModel screen;
  ScreenChannel channel(screen);
  channel.writeText("Hit");
  channel.endLine();
  test::ScriptedKeyboard keyboard("\n");
  PromptConsole console(channel, keyboard);
  EXPECT_EQ(console.askLine(""), "");
  EXPECT_EQ(screen.rowBytes(1).substr(0, 3), "?  ");
}

TEST(AskLine, PromptIsNotMovedToANewLineWhenItDoesNotFit) {
  ScreenModel screen;
  ScreenChannel channel(screen);
  channel.writeText(std::string(70, '-'));
  test::ScriptedKeyboard keyboard("y\n");
  PromptConsole console(channel, keyboard);
  console.askLine("Do you wish");
  EXPECT_EQ(screen.rowBytes(0).substr(70), "Do you wis");
  EXPECT_EQ(screen.rowBytes(1).substr(0, 4), "h? y");
}

TEST(AskLine, ASignalEndsTheRun) {
  ScreenModel screen;
  ScreenChannel channel(screen);
  test::ScriptedKeyboard keyboard("abc\n");
  keyboard.interruptAt(1, 2);
  PromptConsole console(channel, keyboard);
  try {
    console.askLine("Q");
    FAIL() << "the line was read";
  } catch (const RunInterrupted& interrupted) {
    EXPECT_EQ(interrupted.signal, 2);
  }
}

}  // namespace
}  // namespace rr
