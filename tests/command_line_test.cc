// The options, read by the system's parser as the C library reads long
// options: --help and --version answer on standard output and end; -C DIR
// runs in DIR; anything else is a usage error naming what was typed; a
// text that cannot be written is an error of its own.
#include "app/command_line.h"
#include "console/screen_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/printable_text.h"
#include "sample_roster.h"
#include "support/fakes.h"
#include "support/memory_file_system.h"
#include "support/native_file_system.h"
#include "support/options_run.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

using Options = OptionsRun;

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
  const std::string_view lineEnd = options.files->textLineEnd();
  EXPECT_EQ(options.out.text.substr(0, options.out.text.find(lineEnd)), GetParam().firstLine);
  EXPECT_EQ(options.out.writes, 1);
  EXPECT_EQ(options.err.text, "");
  EXPECT_FALSE(folder.exists("ROSTER.DAT"));
}

const std::string kUsageLine = "Usage: roster-report [OPTION]...";

// The first of --help and --version answers, in any of its spellings; the
// words after it are not read, and no folder of -C is entered.
INSTANTIATE_TEST_SUITE_P(Options, AnOption,
                         testing::Values(OptionCase{{"--help"}, kUsageLine}, OptionCase{{"-h"}, kUsageLine},
                                         OptionCase{{"--version"}, kVersionLine},
                                         OptionCase{{"-V"}, kVersionLine}, OptionCase{{"--hel"}, kUsageLine},
                                         OptionCase{{"--h"}, kUsageLine},
                                         OptionCase{{"--vers"}, kVersionLine},
                                         OptionCase{{"-hV"}, kUsageLine}, OptionCase{{"-Vh"}, kVersionLine},
                                         OptionCase{{"--help", "--version"}, kUsageLine},
                                         OptionCase{{"--version", "--bogus", "ROSTER.DAT"}, kVersionLine},
                                         OptionCase{{"-C", "nowhere", "--help"}, kUsageLine}));

TEST(Options, VersionFollowsTheUsualLayoutAndNamesThePrinting) {
  Options options;
  options.run({"--version"});
  std::string expected = kVersionLine +
                         "\n"
                         "Printing: the printers of this test\n"
                         "Copyright (C) 2026 The roster-report team.\n"
                         "License MIT: <https://opensource.org/licenses/MIT>.\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.\n";
  // Its lines end as the system ends text lines.
  const std::string_view lineEnd = options.files->textLineEnd();
  for (std::size_t at = expected.find('\n'); at != std::string::npos;
       at = expected.find('\n', at + lineEnd.size()))
    expected.replace(at, 1, lineEnd);
  EXPECT_EQ(options.out.text, expected);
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

// The answers' lines end as this system ends text lines: CR LF on Windows,
// where Notepad and the console's tools expect them.
TEST(Options, AnAnswersLinesEndAsTheSystemEndsTextLines) {
  for (const std::string lineEnd : {"\n", "\r\n"}) {
    for (const std::string_view option : {"--help", "--version"}) {
      Options options;
      auto files = std::make_unique<MemoryFileSystem>();
      files->setTextLineEnd(lineEnd);
      options.files = std::move(files);
      options.run({option});
      const std::string& text = options.out.text;
      EXPECT_TRUE(text.ends_with(lineEnd)) << option;
      const auto count = [&text](std::string_view part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
      };
      EXPECT_EQ(count(lineEnd), count("\n")) << option;
      EXPECT_EQ(count("\r"), lineEnd == "\n" ? 0 : count("\n")) << option;
      EXPECT_GT(count("\n"), 5U) << option;
    }
  }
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

struct UsageCase {
  std::vector<std::string_view> arguments;
  std::string line;  // on standard error
};

class AUsageError : public testing::TestWithParam<UsageCase> {};

TEST_P(AUsageError, NamesWhatWasTypedAndTouchesNoFile) {
  TempFolder folder;
  std::filesystem::create_directory("game");
  Options options;
  const RunOutcome outcome = options.run(GetParam().arguments);
  EXPECT_EQ(outcome.exitStatus, kUsageExitStatus);
  EXPECT_EQ(options.out.text, "");
  EXPECT_EQ(options.err.text, GetParam().line);
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder.path()));
  EXPECT_FALSE(folder.exists("ROSTER.DAT"));
}

const std::string kSeeHelp = " (see roster-report --help)\n";
const std::string kNoOperands = "; it works on ROSTER.DAT in the current folder, or in the one given with -C";

INSTANTIATE_TEST_SUITE_P(
    Options, AUsageError,
    testing::Values(
        UsageCase{{"--helps"}, "roster-report: unknown option '--helps'" + kSeeHelp},
        UsageCase{{"--colour=red"}, "roster-report: unknown option '--colour=red'" + kSeeHelp},
        UsageCase{{"-v"}, "roster-report: unknown option '-v'" + kSeeHelp},
        UsageCase{{"-xh"}, "roster-report: unknown option '-x'" + kSeeHelp},
        UsageCase{{"--bogus", "--help"}, "roster-report: unknown option '--bogus'" + kSeeHelp},
        // An empty name names no option.
        UsageCase{{"--=x"}, "roster-report: unknown option '--=x'" + kSeeHelp},
        UsageCase{{"--help=x"}, "roster-report: option '--help' takes no argument" + kSeeHelp},
        UsageCase{{"--vers=1"}, "roster-report: option '--version' takes no argument" + kSeeHelp},
        UsageCase{{"-C"}, "roster-report: option '-C' needs the folder to run in" + kSeeHelp},
        UsageCase{{"--directory"},
                  "roster-report: option '--directory' needs the folder to run in" + kSeeHelp},
        UsageCase{{"-C", "game", "--dir"},
                  "roster-report: option '--directory' needs the folder to run in" + kSeeHelp},
        UsageCase{{"-P"}, "roster-report: option '-P' needs the printer's name" + kSeeHelp},
        UsageCase{{"-P", ""}, "roster-report: option '-P' needs the printer's name" + kSeeHelp},
        UsageCase{{"--printer="}, "roster-report: option '--printer' needs the printer's name" + kSeeHelp},
        UsageCase{{"--print"}, "roster-report: option '--printer' needs the printer's name" + kSeeHelp},
        UsageCase{{"-d"}, "roster-report: option '-d' needs the printer's name" + kSeeHelp},
        UsageCase{{"-d", ""}, "roster-report: option '-d' needs the printer's name" + kSeeHelp},
        UsageCase{{"-n"}, "roster-report: option '-n' needs a number of copies from 1 to 9999" + kSeeHelp},
        UsageCase{{"-n", "0"},
                  "roster-report: option '-n' needs a number of copies from 1 to 9999, not '0'" + kSeeHelp},
        UsageCase{
            {"-n10000"},
            "roster-report: option '-n' needs a number of copies from 1 to 9999, not '10000'" + kSeeHelp},
        UsageCase{
            {"-n", "99999999999999999999"},
            "roster-report: option '-n' needs a number of copies from 1 to 9999, not '99999999999999999999'" +
                kSeeHelp},
        UsageCase{{"-n", "-2"},
                  "roster-report: option '-n' needs a number of copies from 1 to 9999, not '-2'" + kSeeHelp},
        UsageCase{{"-n", "2x"},
                  "roster-report: option '-n' needs a number of copies from 1 to 9999, not '2x'" + kSeeHelp},
        UsageCase{{"-o"}, "roster-report: option '-o' needs NAME or NAME=VALUE" + kSeeHelp},
        UsageCase{{"-o", ""}, "roster-report: option '-o' needs NAME or NAME=VALUE" + kSeeHelp},
        UsageCase{
            {"--encoding=latin1"},
            "roster-report: unknown encoding 'latin1' for --encoding; choose cp437 or utf-8" + kSeeHelp},
        UsageCase{{"--encoding", "utf8"},
                  "roster-report: unknown encoding 'utf8' for --encoding; choose cp437 or utf-8" + kSeeHelp},
        UsageCase{{"--encoding="},
                  "roster-report: unknown encoding '' for --encoding; choose cp437 or utf-8" + kSeeHelp},
        UsageCase{{"--encoding=utf-8", "--enc"},
                  "roster-report: option '--encoding' needs an encoding: cp437 or utf-8" + kSeeHelp},
        UsageCase{{"ROSTER.DAT"}, "roster-report: unexpected argument 'ROSTER.DAT'" + kNoOperands + kSeeHelp},
        UsageCase{{""}, "roster-report: unexpected argument ''" + kNoOperands + kSeeHelp},
        UsageCase{{"-"}, "roster-report: unexpected argument '-'" + kNoOperands + kSeeHelp},
        // The words are read in their order, whatever the environment says.
        UsageCase{{"ROSTER.DAT", "--help"},
                  "roster-report: unexpected argument 'ROSTER.DAT'" + kNoOperands + kSeeHelp},
        // After "--" every word is an operand; the folder before it is not entered.
        UsageCase{{"-C", "game", "--", "--help"},
                  "roster-report: unexpected argument '--help'" + kNoOperands + kSeeHelp},
        // What was typed reaches the terminal as text, never as a control sequence.
        UsageCase{{"\x1b[2J"}, "roster-report: unexpected argument '?[2J'" + kNoOperands + kSeeHelp},
        UsageCase{{"--\x1b]0;x\a"}, "roster-report: unknown option '--?]0;x?'" + kSeeHelp},
        // The export's format, and the printing options that do not go with it, in either order.
        UsageCase{{"--export=xml"},
                  "roster-report: unknown format 'xml' for --export; choose csv or json" + kSeeHelp},
        UsageCase{{"--export="},
                  "roster-report: unknown format '' for --export; choose csv or json" + kSeeHelp},
        UsageCase{{"--export"}, "roster-report: option '--export' needs a format: csv or json" + kSeeHelp},
        UsageCase{
            {"--export=csv", "-P", "office"},
            "roster-report: option '-P' is for the printed reports and does not go with --export" + kSeeHelp},
        UsageCase{
            {"--printer=office", "--export=json"},
            "roster-report: option '--printer' is for the printed reports and does not go with --export" +
                kSeeHelp},
        UsageCase{
            {"--export=csv", "--encoding=utf-8"},
            "roster-report: option '--encoding' is for the printed reports and does not go with --export" +
                kSeeHelp},
        UsageCase{
            {"--enc=cp437", "-C", "game", "--export=csv", "-Poffice"},
            "roster-report: option '--encoding' is for the printed reports and does not go with --export" +
                kSeeHelp},
        UsageCase{
            {"--export=csv", "-d", "office"},
            "roster-report: option '-d' is for the printed reports and does not go with --export" + kSeeHelp},
        UsageCase{
            {"-n", "2", "--export=json"},
            "roster-report: option '-n' is for the printed reports and does not go with --export" + kSeeHelp},
        UsageCase{
            {"--export=csv", "-o", "media=A4"},
            "roster-report: option '-o' is for the printed reports and does not go with --export" + kSeeHelp},
        // "--e" could be --encoding or --export.
        UsageCase{{"--e=csv"}, "roster-report: unknown option '--e=csv'" + kSeeHelp}));

// -C DIR in every spelling: the run takes place in DIR, its roster read
// there and the output file made there; each -C is taken from the one
// before.
TEST(Options, TheRunTakesPlaceInTheFolderOfDashC) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string folder;
  };
  const Case cases[] = {
      {{"-C", "game"}, "game"},
      {{"-Cgame"}, "game"},
      {{"--directory=game"}, "game"},
      {{"--directory", "game"}, "game"},
      {{"--dir=game"}, "game"},
      {{"-C", "game", "--"}, "game"},
      {{"-C", "game", "-C", "inner"}, "game/inner"},
      {{"--directory=game/inner"}, "game/inner"},
  };
  const std::string roster = sample::rosterBytes({sample::PilotBuilder().name("Anna Erst").missions(3)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    TempFolder folder;
    std::filesystem::create_directories("game/inner");
    folder.write("game/ROSTER.DAT", roster);
    folder.write("game/inner/ROSTER.DAT", roster);
    Options options;
    options.keyboard.setScript("s\nf\nout.txt\n");
    const RunOutcome outcome = options.run(c.arguments);
    EXPECT_EQ(outcome.exitStatus, 0) << options.err.text << outcome.errorLine;
    EXPECT_NE(folder.read(c.folder + "/OUT.TXT").find("Anna Erst"), std::string::npos);
    EXPECT_EQ(folder.exists("game/OUT.TXT") + folder.exists("game/inner/OUT.TXT") + folder.exists("OUT.TXT"),
              1);
  }
}

// -P QUEUE in every spelling names the printer; the last one counts.
TEST(Options, DashPNamesThePrinter) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string name;
    std::string option;
  };
  const Case cases[] = {
      {{"-P", "office"}, "office", "-P"},
      {{"-Poffice"}, "office", "-P"},
      {{"--printer=office"}, "office", "--printer"},
      {{"--printer", "office"}, "office", "--printer"},
      {{"--pr=office"}, "office", "--printer"},
      {{"-P", "draft", "--printer=pdf/a4"}, "pdf/a4", "--printer"},
  };
  for (const Case& c : cases) {
    const ProgramOptions options = parseProgramOptions(c.arguments);
    ASSERT_FALSE(options.fault) << c.name;
    ASSERT_TRUE(options.printer) << c.name;
    EXPECT_EQ(options.printer->name, c.name);
    EXPECT_EQ(options.printer->option, c.option);
  }
  EXPECT_FALSE(parseProgramOptions(std::vector<std::string_view>{"-C", "game"}).printer);
}

// -n and -o as lp takes them: the last -n, every -o in its order, the
// words as typed (the system's printing reads them), -d as -P.
TEST(Options, DashNAndDashOAskOfTheJob) {
  struct Case {
    std::vector<std::string_view> arguments;
    int copies;
    std::vector<std::string> options;
  };
  const Case cases[] = {
      {{}, 0, {}},
      {{"-n", "2"}, 2, {}},
      {{"-n3", "-n", "0009999"}, 9999, {}},
      {{"-o", "media=A4", "-osides=two-sided-long-edge"}, 0, {"media=A4", "sides=two-sided-long-edge"}},
      {{"-o", "media=A4 page-ranges=1-2", "-n", "1", "-o", "nocollate"},
       1,
       {"media=A4 page-ranges=1-2", "nocollate"}},
      {{"-o", "x=$(id);`id`"}, 0, {"x=$(id);`id`"}},
  };
  for (const Case& c : cases) {
    const ProgramOptions options = parseProgramOptions(c.arguments);
    const std::string words = testing::PrintToString(c.arguments);
    ASSERT_FALSE(options.fault) << words;
    EXPECT_EQ(options.job.copies, c.copies) << words;
    EXPECT_EQ(options.job.options, c.options) << words;
    EXPECT_EQ(options.job.empty(), c.copies == 0 && c.options.empty()) << words;
  }
  const ProgramOptions dashD = parseProgramOptions(std::vector<std::string_view>{"-d", "office", "-n", "2"});
  ASSERT_TRUE(dashD.printer);
  EXPECT_EQ(dashD.printer->name, "office");
  EXPECT_EQ(dashD.printer->option, "-d");
}

// A printer named on the command line is asked for before the first
// question: one the system says it lacks stops the run with its words, an
// ending signal ends it, and nothing named, or no answer, lets it start.
TEST(Options, ANamedPrinterIsAskedForBeforeTheFirstQuestion) {
  const std::string roster = sample::rosterBytes({sample::PilotBuilder().name("Anna Erst").missions(3)});
  struct Case {
    std::vector<std::string_view> arguments;
    PrinterCheck checked;
    int checks;
    RunOutcome outcome;
    std::string line;  // on standard error
    bool runs;         // the questions are asked and the file written
  };
  const PrinterCheck lacking{true, "the service does not know this queue", "\x1b[2Jlist them so", 0};
  const Case cases[] = {
      {{"-P", "papr"},
       lacking,
       1,
       {kUsageExitStatus, 0},
       "roster-report: papr: the service does not know this queue (named by -P; ?[2Jlist them so)\n",
       false},
      {{"-d", "\x1b]0;x\a"},
       lacking,
       1,
       {kUsageExitStatus, 0},
       "roster-report: ?]0;x?: the service does not know this queue (named by -d; ?[2Jlist them so)\n",
       false},
      {{"-P", "papr"}, {false, "", "", 15}, 1, {1, 15}, "", false},
      {{"-P", "office"}, {}, 1, {0, 0}, "", true},
      {{}, lacking, 0, {0, 0}, "", true},
      {{"-P", "papr", "--help"}, lacking, 0, {0, 0}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    TempFolder folder;
    folder.write("ROSTER.DAT", roster);
    Options options;
    options.printer.checked = c.checked;
    options.keyboard.setScript("s\nf\nout.txt\n");
    const RunOutcome outcome = options.run(c.arguments);
    EXPECT_EQ(options.printer.checks, c.checks);
    EXPECT_EQ(outcome.exitStatus, c.outcome.exitStatus);
    EXPECT_EQ(outcome.signal, c.outcome.signal);
    EXPECT_EQ(options.err.text, c.line);
    EXPECT_EQ(folder.exists("OUT.TXT"), c.runs);
  }
}

// --encoding in its spellings: only the output file's text changes, the
// last one given counts.
TEST(Options, TheEncodingChoosesTheOutputFilesText) {
  struct Case {
    std::vector<std::string_view> arguments;
    bool utf8;
  };
  const Case cases[] = {
      {{}, false},
      {{"--encoding=cp437"}, false},
      {{"--encoding=CP437"}, false},
      {{"--encoding=utf-8"}, true},
      {{"--encoding", "UTF-8"}, true},
      {{"--enc=utf-8"}, true},
      {{"--encoding=utf-8", "--encoding=cp437"}, false},
  };
  const std::string roster = sample::rosterBytes({sample::PilotBuilder().name("J\x81rgen").missions(3)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "none" : std::string(c.arguments.back()));
    TempFolder folder;
    folder.write("ROSTER.DAT", roster);
    Options options;
    options.keyboard.setScript("s\nf\nout.txt\n");
    EXPECT_EQ(options.run(c.arguments).exitStatus, 0) << options.err.text;
    const std::string file = folder.read("OUT.TXT");
    EXPECT_EQ(file.find("J\u00fcrgen") != std::string::npos, c.utf8) << file;
    EXPECT_EQ(file.find("J\x81rgen") != std::string::npos, !c.utf8) << file;
  }
}

// --export in its spellings, its format in any letter case; the last one counts.
TEST(Options, TheExportsFormat) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::optional<ExportFormat> format;
  };
  const Case cases[] = {
      {{}, std::nullopt},
      {{"--export=csv"}, ExportFormat::Csv},
      {{"--export", "JSON"}, ExportFormat::Json},
      {{"--exp=Csv"}, ExportFormat::Csv},
      {{"--export=csv", "--export=json"}, ExportFormat::Json},
      {{"-C", "game", "--export=json"}, ExportFormat::Json},
  };
  for (const Case& c : cases) {
    const ProgramOptions options = parseProgramOptions(c.arguments);
    EXPECT_FALSE(options.fault) << testing::PrintToString(c.arguments);
    EXPECT_EQ(options.exportFormat, c.format) << testing::PrintToString(c.arguments);
  }
}

// The C library's parser keeps its place between calls. Each parse starts
// afresh: after one that stopped at an early answer, inside a joined word
// ("-hV" stops after its h) or at a fault, the next reads its own words from
// the first, never the rest of the words before.
TEST(Options, EachParseReadsItsOwnWordsFromTheFirst) {
  using Answer = ProgramOptions::Answer;
  using Kind = OptionFault::Kind;
  struct Case {
    std::vector<std::string_view> arguments;
    Answer answer;
    std::vector<std::string> folders;
    std::optional<Kind> fault;
  };
  const Case cases[] = {
      {{"-hV"}, Answer::Help, {}, {}},
      {{"-C", "game"}, Answer::None, {"game"}, {}},
      {{"-C", "a", "--version", "-Cb"}, Answer::Version, {"a"}, {}},
      {{"-V"}, Answer::Version, {}, {}},
      {{"-xV"}, Answer::None, {}, Kind::UnknownOption},
      {{"-Cdir"}, Answer::None, {"dir"}, {}},
      {{"ROSTER.DAT", "-h"}, Answer::None, {}, Kind::Operand},
      {{}, Answer::None, {}, {}},
      {{"--help"}, Answer::Help, {}, {}},
  };
  for (const Case& c : cases) {
    const ProgramOptions options = parseProgramOptions(c.arguments);
    const std::string words = testing::PrintToString(c.arguments);
    EXPECT_EQ(options.answer, c.answer) << words;
    EXPECT_EQ(options.folders, c.folders) << words;
    const std::optional<Kind> fault = options.fault ? std::optional(options.fault->kind) : std::nullopt;
    EXPECT_EQ(fault, c.fault) << words;
  }
}

// A folder that cannot be entered is a usage error: it names the folder and
// gives the system's words, and the run does not start.
TEST(Options, AFolderThatCannotBeEnteredIsAUsageError) {
  for (const std::string_view name : {"nowhere", "FILE", "game/nowhere", "\x1b[2Jgame"}) {
    TempFolder folder;
    std::filesystem::create_directory("game");
    folder.write("FILE", "");
    folder.write("ROSTER.DAT", "");
    Options options;
    const RunOutcome outcome = options.run({"-C", name});
    EXPECT_EQ(outcome.exitStatus, kUsageExitStatus) << name;
    const std::string start = "roster-report: cannot enter the folder '" + printableText(name) + "': ";
    EXPECT_TRUE(options.err.text.starts_with(start)) << options.err.text;
    EXPECT_GT(options.err.text.size(), start.size() + 1) << "no system words: " << options.err.text;
    EXPECT_EQ(options.err.text.find('\n'), options.err.text.size() - 1) << options.err.text;
    EXPECT_EQ(outcome.errorLine, "");  // no roster was read
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder.path()));
  }
}

// Outside UTF-8 the usage error is ASCII, as the closing lines are: the
// bytes of a typed "Û" (C3 9B) would reach an 8-bit terminal as a CSI.
TEST(Options, AUsageErrorOutsideUtf8IsAscii) {
  TempFolder folder;
  Options options;
  Platform platform{options.screen, options.keyboard, options.printer,
                    *options.files, options.out,      options.err};
  const RunOutcome outcome = runMain(parseProgramOptions(std::vector<std::string_view>{"-C", "J\xC3\x9Bger"}),
                                     platform, "no printers", TextCharset::Ascii);
  EXPECT_EQ(outcome.exitStatus, kUsageExitStatus);
  EXPECT_TRUE(options.err.text.starts_with("roster-report: cannot enter the folder 'J?ger': "))
      << options.err.text;
  for (const char c : options.err.text) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << options.err.text;
}

}  // namespace
}  // namespace rr::test
