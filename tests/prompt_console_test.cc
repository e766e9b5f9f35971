/*
 * Types scripted keys into a prompt console and checks two results: the answer it returns and what
 * the screen model then shows. One fixture base serves both the table of key cases and the single
 * tests. It joins keyboard, console, channel and screen, so the console's echo can be read back by
 * row and column.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "console/screen_model.h"
#include "failure/run_stop.h"
#include "output/prompt_console.h"
#include "support/fakes.h"
#include "support/screen_text.h"

namespace rr {
namespace {

// A prompt console on a screen, reading keys from a script.
class PromptOnAScreen {
 protected:
  std::string ask(AsciiText prompt, std::string typed) {
    keyboard.setScript(std::move(typed));
    return console.askLine(prompt);
  }

  // The later members are built from the earlier ones, and C++ initializes them in order of
  // declaration, so this order must stay.
  ScreenModel screen;
  ScreenChannel channel{screen};
  test::ScriptedKeyboard keyboard;
  PromptConsole console{channel, keyboard};
};

struct AskCase {
  const char* name;
  std::string typed;  // bytes as piped keys
  std::string answer;
  std::string shown;  // the screen's first row after the prompt "Q"
};

class AskLineKeys : public testing::TestWithParam<AskCase>, protected PromptOnAScreen {};

TEST_P(AskLineKeys, GiveTheAnswerAndTheScreen) {
  EXPECT_EQ(ask("Q", GetParam().typed), GetParam().answer);
  // Expected rows carry no trailing blanks: TrailingBlankKept answers "s " but its row reads "Q?
  // s".
  EXPECT_EQ(test::shownRow(screen, 0), GetParam().shown);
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

class AskLine : public testing::Test, protected PromptOnAScreen {};

TEST_F(AskLine, KeepsAtMost255Characters) {
  // Of the 300 keys 255 stay, the backspace drops one and Z fills the place again; had the other
  // 45 been counted, 299 would be left before Z.
  EXPECT_EQ(ask("", std::string(300, 'k') + "\bZ\n"), std::string(254, 'k') + "Z");
}

TEST_F(AskLine, EmptyPromptShowsTheQuestionMarkAlone) {
  channel.writeText("Hit");
  channel.endLine();
  EXPECT_EQ(ask("", "\n"), "");
  EXPECT_EQ(screen.rowBytes(1).substr(0, 3), "?  ");
}

TEST_F(AskLine, PromptIsNotMovedToANewLineWhenItDoesNotFit) {
  // In a row of 80 columns, 70 dashes leave room for ten characters, so "Do you wis" ends row 0
  // and "h? y" opens row 1.
  channel.writeText(AsciiText::vouched(std::string(70, '-')));
  ask("Do you wish", "y\n");
  EXPECT_EQ(screen.rowBytes(0).substr(70), "Do you wis");
  EXPECT_EQ(screen.rowBytes(1).substr(0, 4), "h? y");
}

TEST_F(AskLine, ASignalEndsTheRun) {
  keyboard.interruptAt(1, 2);
  try {
    ask("Q", "abc\n");
    // Reached only when askLine returns an answer instead of throwing.
    FAIL() << "the line was read";
  } catch (const RunInterrupted& interrupted) {
    EXPECT_EQ(interrupted.signal, 2);
  }
}

}  // namespace
}  // namespace rr
