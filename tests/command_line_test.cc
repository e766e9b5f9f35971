// The options: each answers on standard output and ends; anything else is a
// usage error; a text that cannot be written is an error of its own.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/native_file_system.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

struct Options {
  StringStream out;
  StringStream err;
  ScreenModel screen;
  ScriptedKeyboard keyboard;
  FakePrinterPort printer;
  std::unique_ptr<FileSystem> files = makeNativeFileSystem();

  RunOutcome run(std::vector<std::string_view> arguments) {
    Platform platform{screen, keyboard, printer, *files, out, err};
    return runMain(arguments, platform, "the printers of this test");
  }
};

const std::string kVersionLine = "roster-report " ROSTER_PROJECT_VERSION;

struct OptionCase {
  std::vector<std::string_view> arguments;
  std::string firstLine;
};

class AnOption : public testing::TestWithParam<OptionCase> {};

TEST_P(AnOption, AnswersOnStandardOutputAndTouchesNoFile) {
  TempFolder folder;
  Options options;
  const RunOutcome outcome = options.run(GetParam().arguments);
  EXPECT_EQ(outcome.exitStatus, 0);
  EXPECT_EQ(options.out.text.substr(0, options.out.text.find('\n')), GetParam().firstLine);
  EXPECT_EQ(options.out.writes, 1);
  EXPECT_EQ(options.err.text, "");
  EXPECT_FALSE(folder.exists("ROSTER.DAT"));
}

INSTANTIATE_TEST_SUITE_P(Options, AnOption,
                         testing::Values(OptionCase{{"--help"}, "Usage: roster-report [OPTION]"},
                                         OptionCase{{"-h"}, "Usage: roster-report [OPTION]"},
                                         OptionCase{{"--version"}, kVersionLine},
                                         OptionCase{{"-V"}, kVersionLine}));

TEST(Options, VersionFollowsTheUsualLayoutAndNamesThePrinting) {
  Options options;
  options.run({"--version"});
  EXPECT_EQ(options.out.text, kVersionLine +
                                  "\n"
                                  "Printing: the printers of this test\n"
                                  "Copyright (C) 2026 The roster-report team.\n"
                                  "License MIT: <https://opensource.org/licenses/MIT>.\n"
                                  "This is free software: you are free to change and redistribute it.\n"
                                  "There is NO WARRANTY, to the extent permitted by law.\n");
}

// The manual's place is the build's to say (the manual page, or the text
// beside the Windows program); the install tests check that it is there.
TEST(Options, HelpEndsByPointingToTheManual) {
  Options options;
  options.run({"-h"});
  const std::string& text = options.out.text;
  const std::size_t lastLine = text.rfind("\nThe full manual: ");
  ASSERT_NE(lastLine, std::string::npos) << text;
  EXPECT_EQ(text.find('\n', lastLine + 1), text.size() - 1) << text;
}

TEST(Options, AnAnswerThatCannotBeWrittenIsAWriteError) {
  for (const std::string_view option : {"--help", "--version"}) {
    Options options;
    options.out.failWith = "No space left on device";
    const RunOutcome outcome = options.run({option});
    EXPECT_EQ(outcome.exitStatus, kWriteErrorExitStatus) << option;
    EXPECT_EQ(options.err.text, "roster-report: write error: No space left on device\n") << option;
  }
}

TEST(Options, AnythingElseIsAUsageErrorThatTouchesNoFile) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"--helps"}, {"-v"}, {"--help", "--version"}, {"-hV"}, {"ROSTER.DAT"}, {""}};
  for (const auto& arguments : cases) {
    TempFolder folder;
    Options options;
    const RunOutcome outcome = options.run(arguments);
    EXPECT_EQ(outcome.exitStatus, kUsageExitStatus) << arguments[0];
    EXPECT_EQ(options.out.text, "");
    EXPECT_NE(options.err.text.find("roster-report --help"), std::string::npos);
    EXPECT_FALSE(folder.exists("ROSTER.DAT"));
  }
}

}  // namespace
}  // namespace rr::test
