// End-to-end runs of the built program in a temporary folder, with answers
// piped into it as a user's script would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "sample_roster.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

struct Result {
  int status;
  std::string out;
  std::string err;
};

// Runs the shell command `command` in the current folder; its standard
// output and error are kept in files beside it.
Result shell(const TempFolder& folder, const std::string& command) {
  const std::string line = "(" + command + ") >.stdout 2>.stderr </dev/null";
  const int raw = std::system(line.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, folder.read(".stdout"), folder.read(".stderr")};
}

const std::string kProgram = ROSTER_REPORT_BINARY;

TEST(Binary, PipedAnswersReportEveryPilotAsAShortTable) {
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER), 0);
  const Result r = shell(folder, "printf 's\\nf\\nout.txt\\n' | " + kProgram);
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string table = folder.read("OUT.TXT");
  EXPECT_TRUE(table.starts_with("\r\nPILOT NAME         SCORE  KILLS   MSNS   MONTH     RATIO\r\n")) << table;
  std::size_t lines = 0;
  for (const char c : table) lines += c == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 3U + 11U);  // the header, then the sample's eleven pilots
  EXPECT_TRUE(r.out.ends_with("Hit RETURN for next Pilot\n? \n")) << r.out;
  EXPECT_EQ(r.err, "");  // standard error is no terminal: a scripted run stays quiet
}

TEST(Binary, HelpAndVersionTouchNoFile) {
  TempFolder folder;
  for (const std::string argument : {"--help", "-h", "--version", "-V"}) {
    SCOPED_TRACE(argument);
    const Result r = shell(folder, std::string(kProgram).append(" ").append(argument));
    EXPECT_EQ(r.status, 0);
    const bool help = argument == "--help" || argument == "-h";
    EXPECT_TRUE(r.out.starts_with(help ? "Usage: roster-report" : "roster-report ")) << r.out;
    EXPECT_FALSE(folder.exists("ROSTER.DAT"));
  }
}

TEST(Binary, VersionSaysWhichPrintingTheBuildHas) {
  TempFolder folder;
  const Result r = shell(folder, kProgram + " --version");
  EXPECT_NE(r.out.find("\nPrinting: the "), std::string::npos) << r.out;
}

TEST(Binary, AnAnswerToAFullDiskIsAWriteError) {
  TempFolder folder;
  for (const std::string argument : {"--help", "--version"}) {
    SCOPED_TRACE(argument);
    const Result r = shell(folder, std::string(kProgram).append(" ").append(argument).append(" >/dev/full"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "roster-report: write error: No space left on device\n");
  }
}

TEST(Binary, AnyOtherArgumentIsAUsageError) {
  TempFolder folder;
  const Result r = shell(folder, kProgram + " $'\\x1b[2J' ROSTER.DAT");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos);  // the argument is not echoed
  EXPECT_EQ(r.err.back(), '\n');
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
  EXPECT_FALSE(folder.exists("ROSTER.DAT"));
}

// The roster in another folder, as a game folder of an emulator keeps it.
TEST(Binary, DashCRunsInAnotherFolder) {
  TempFolder folder;
  std::filesystem::create_directory("game");
  ASSERT_EQ(std::system((std::string(ROSTER_SAMPLE_MAKER) + " game/ROSTER.DAT >/dev/null").c_str()), 0);
  const Result r = shell(folder, "printf 's\\nf\\nout.txt\\n' | " + kProgram + " -C game");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(folder.read("game/OUT.TXT").starts_with("\r\nPILOT NAME")) << folder.read("game/OUT.TXT");
  EXPECT_FALSE(folder.exists("OUT.TXT"));

  const Result missing = shell(folder, kProgram + " --directory=nowhere");
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "roster-report: cannot enter the folder 'nowhere': No such file or directory\n");
}

TEST(Binary, AMissingRosterEndsWithTheErrorStopAndMakesNoFile) {
  TempFolder folder;
  const Result r = shell(folder, kProgram);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "\nError 5  at pgm-ctr: 11 \n");
  EXPECT_EQ(
      r.err,
      "roster-report: ROSTER.DAT: No such file or directory (run roster-report in the folder that holds "
      "the game's ROSTER.DAT, or name that folder with -C)\n");
  EXPECT_FALSE(folder.exists("ROSTER.DAT"));
  // The path it looked for, as typed: each -C from the one before it.
  std::filesystem::create_directory("games");
  std::filesystem::create_directory("empty");
  const Result elsewhere = shell(folder, kProgram + " -C games -C ../empty");
  EXPECT_EQ(elsewhere.status, 1);
  EXPECT_EQ(elsewhere.out, "\nError 5  at pgm-ctr: 11 \n");
  EXPECT_TRUE(
      elsewhere.err.starts_with("roster-report: games/../empty/ROSTER.DAT: No such file or directory (run "))
      << elsewhere.err;
  EXPECT_FALSE(folder.exists("empty/ROSTER.DAT"));
}

TEST(Binary, TheTranscriptCarriesNoControlBytesFromTheRoster) {
  TempFolder folder;
  const std::string name = std::string("\x1b[31mRed\a\x0c\x1b]0;x\x07", 16);
  folder.write("ROSTER.DAT", sample::rosterBytes({sample::PilotBuilder().name(name).missions(2)}));
  const Result r = shell(folder, "printf 's\\nf\\nout.txt\\n' | " + kProgram);
  EXPECT_EQ(r.status, 0);
  for (const char c : r.out) {
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(byte >= 32 || byte == '\n' || byte == '\f') << "byte " << int(byte);
  }
  EXPECT_NE(r.out.find("←[31mRed"), std::string::npos) << r.out;
}

// The command that runs the program as a user whom permission bits stop:
// the program itself for such a user; for root, a copy of it in the case's
// own folder run as nobody (through runuser or setpriv), named from inside
// it, since nobody may not enter the folders above (the checkout, the
// build). Nothing when root has no way to become nobody.
std::optional<std::string> unprivilegedProgram(const TempFolder& folder) {
  if (::geteuid() != 0) return kProgram;
  if (std::system("id nobody >/dev/null 2>&1") != 0) return std::nullopt;
  std::string asNobody;
  if (std::system("command -v runuser >/dev/null") == 0) {
    asNobody = "runuser -u nobody -- ";
  } else if (std::system("command -v setpriv >/dev/null") == 0) {
    asNobody = "setpriv --reuid=nobody --regid=\"$(id -g nobody)\" --clear-groups -- ";
  } else {
    return std::nullopt;
  }
  std::filesystem::copy_file(kProgram, folder.path() + "/roster-report");
  if (::chmod(folder.path().c_str(), 0777) != 0) return std::nullopt;
  const std::string program = asNobody + "./roster-report";
  if (shell(folder, program + " --version").status != 0) return std::nullopt;
  return program;
}

// The roster is only read: a read-only one is reported, and only one that
// cannot be read is refused, with error 75 at its opening.
TEST(Binary, AReadOnlyRosterIsReadAndAnUnreadableOneRefused) {
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER), 0);
  const std::optional<std::string> program = unprivilegedProgram(folder);
  if (!program)
    GTEST_SKIP() << "running as root with no way to become nobody: permission bits do not stop root";
  ASSERT_EQ(::chmod("ROSTER.DAT", 0444), 0);
  const Result read = shell(folder, "printf 's\\nf\\nout.txt\\n' | " + *program);
  EXPECT_EQ(read.status, 0) << read.err;
  EXPECT_TRUE(folder.read("OUT.TXT").starts_with("\r\nPILOT NAME")) << folder.read("OUT.TXT");

  ASSERT_EQ(::chmod("ROSTER.DAT", 0200), 0);
  const Result refused = shell(folder, "printf 's\\nf\\nother.txt\\n' | " + *program);
  EXPECT_EQ(refused.status, 1) << refused.err;
  EXPECT_TRUE(refused.out.ends_with("\nError 75  at pgm-ctr: 10 \n")) << refused.out;
  EXPECT_EQ(
      refused.err,
      "roster-report: error 75 at 10: ROSTER.DAT: Permission denied (the roster must be a file that you "
      "may read)\n");
  EXPECT_FALSE(folder.exists("OTHER.TXT"));
}

const std::string kSampleMaker = ROSTER_SAMPLE_MAKER;

TEST(SampleMaker, NeverReplacesAFileUnlessForced) {
  TempFolder folder;
  folder.write("ROSTER.DAT", "a real career");
  const Result refused = shell(folder, kSampleMaker);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--force"), std::string::npos) << refused.err;
  EXPECT_EQ(folder.read("ROSTER.DAT"), "a real career");

  ASSERT_EQ(::symlink("gone.dat", "link.dat"), 0);
  EXPECT_EQ(shell(folder, kSampleMaker + " link.dat").status, 1);
  EXPECT_FALSE(folder.exists("gone.dat"));  // the dangling link made no file

  EXPECT_EQ(shell(folder, kSampleMaker + " --force").status, 0);
  EXPECT_EQ(folder.read("ROSTER.DAT"), sample::rosterBytes(sample::samplePilots()));
}

TEST(SampleMaker, WritesTheFileNamedInAnyOrderOfArguments) {
  TempFolder folder;
  EXPECT_EQ(shell(folder, kSampleMaker + " big.dat --pilots 30").status, 0);
  EXPECT_EQ(folder.read("big.dat"), sample::rosterBytes(sample::manyPilots(30)));
}

TEST(SampleMaker, HelpAndBadArgumentsWriteNoFile) {
  struct Case {
    std::string arguments;
    int status;
  };
  const Case cases[] = {{"--help", 0},       {"--frce", 2},      {"-f", 2},
                        {"--pilots", 2},     {"--pilots 0", 2},  {"--pilots 256", 2},
                        {"--pilots 12x", 2}, {"a.dat b.dat", 2}, {"--help ROSTER.DAT", 0}};
  for (const Case& c : cases) {
    TempFolder folder;
    const Result r = shell(folder, kSampleMaker + " " + c.arguments);
    EXPECT_EQ(r.status, c.status) << c.arguments;
    EXPECT_EQ(r.out.starts_with("Usage: make-sample-roster"), c.status == 0) << c.arguments;
    EXPECT_FALSE(folder.exists("ROSTER.DAT") || folder.exists("a.dat")) << c.arguments;
  }
}

// A standard descriptor that the program was started without is no free
// number for its files: the output file holds the reports alone.
// An output file named as one of the program's own streams is refused with
// error 75 before anything is written: the report never mixes into the
// transcript, nor goes to the terminal, nor into the program's own input,
// and the stream's file keeps what it held. The streams' own names are in
// /dev and /proc, which are refused as such: the links of the folder reach
// the streams as a user's link would.
TEST(Binary, AnOutputFileNamedAsAStreamOfTheProgramIsRefused) {
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER), 0);
  std::filesystem::create_symlink("/dev/stdout", "STDOUT");
  std::filesystem::create_symlink("/proc/self/fd/0", "STDIN");
  std::filesystem::create_symlink("/dev/fd/1", "FD1");
  std::filesystem::create_symlink("/proc/self/fd/1", "PROC1");
  std::filesystem::create_symlink("/dev/fd/2", "FD2");
  struct Case {
    std::string name;
    std::string inner;  // the program's own redirections
    std::string outer;  // those of the group that notes its exit status
    std::string stream;
  };
  const Case cases[] = {
      {"fd1", ">>screen.txt", "", "output"},    {"proc1", ">>screen.txt", "", "output"},
      {"stdout", ">>screen.txt", "", "output"}, {"fd1", "", "| cat >>screen.txt", "output"},
      {"stdin", ">>screen.txt", "", "input"},   {"fd2", ">>screen.txt 2>>errors.txt", "", "error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " " + c.inner + c.outer);
    folder.write("screen.txt", "earlier\n");
    folder.write("errors.txt", "earlier\n");
    const Result r = shell(folder, "printf 'l\\nf\\n" + c.name + "\\n' | { timeout 20 " + kProgram + " " +
                                       c.inner + "; echo $? >status; } " + c.outer);
    const std::string screen = folder.read("screen.txt");
    EXPECT_EQ(folder.read("status"), "1\n");
    EXPECT_TRUE(screen.starts_with("earlier\n")) << screen;
    EXPECT_TRUE(folder.read("errors.txt").starts_with("earlier\n"));
    EXPECT_NE(screen.find("\nError 75  at pgm-ctr: 21 \n"), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Stats for the pilot"), std::string::npos) << screen;
    const std::string said = r.err + folder.read("errors.txt");
    EXPECT_NE(said.find("the name opens the program's own standard " + c.stream), std::string::npos) << said;
  }
}

// A roster found under another letter case keeps its own name: ROSTER.DAT,
// which the next run would read, is never made beside it, nor is a link
// to it (dangling) followed to make it; the roster itself is refused too.
TEST(Binary, TheRostersOwnNameIsNeverMadeBesideARosterOfOtherCase) {
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER " roster.dat >/dev/null"), 0);
  const std::string before = folder.read("roster.dat");
  std::filesystem::create_symlink("ROSTER.DAT", "SHADOW");
  const std::string shadow =
      ": access denied (the name is the roster's own, which the next run would read; "
      "choose another name)\n";
  const std::pair<std::string, std::string> cases[] = {
      {"ROSTER.DAT", "roster-report: error 75 at 21: ROSTER.DAT" + shadow},
      {"Roster.Dat", "roster-report: error 75 at 21: ROSTER.DAT" + shadow},
      {"shadow", "roster-report: error 75 at 21: SHADOW" + shadow},
  };
  for (const auto& [typed, line] : cases) {
    std::string command = "printf 's\\nf\\n";
    command.append(typed).append("\\n' | ").append(kProgram);
    const Result r = shell(folder, command);
    EXPECT_EQ(r.status, 1) << typed;
    EXPECT_EQ(r.err, line) << typed;
    EXPECT_FALSE(folder.exists("ROSTER.DAT")) << typed;
  }
  EXPECT_EQ(folder.read("roster.dat"), before);
}

// A transcript lost on a full standard output: the reports are all written,
// a line on standard error says what was lost, and the exit status is 1.
TEST(Binary, ATranscriptLostOnAFullDiskIsSaidAndFailsTheRun) {
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER), 0);
  ASSERT_EQ(shell(folder, "printf 'l\\nf\\nclean.txt\\n' | " + kProgram).status, 0);
  const Result r = shell(folder, "printf 'l\\nf\\nout.txt\\n' | " + kProgram + " >/dev/full");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "roster-report: the screen's transcript on standard output is lost: No space left on device\n");
  EXPECT_EQ(folder.read("OUT.TXT"), folder.read("CLEAN.TXT"));
}

TEST(Binary, ClosedStandardDescriptorsTakeNoFileOfTheRun) {
  TempFolder folder;
  ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER), 0);
  ASSERT_EQ(shell(folder, "printf 'l\\nf\\nclean.txt\\n' | " + kProgram).status, 0);
  const std::string clean = folder.read("CLEAN.TXT");
  for (const std::string closing : {">&-", "2>&-", ">&- 2>&-"}) {
    std::string command = "printf 'l\\nf\\nout.txt\\n' | " + kProgram;
    command += " " + closing;
    const Result r = shell(folder, command);
    EXPECT_EQ(r.status, 0) << closing;
    EXPECT_EQ(folder.read("OUT.TXT"), clean) << closing;
  }
}

// Past the file-size limit a write fails and the run ends with the error
// stop at that write, the file keeping every byte up to the limit.
TEST(Binary, AFileSizeLimitEndsTheRunWithError61AtTheWrite) {
  TempFolder folder;
  ASSERT_EQ(std::system((std::string(ROSTER_SAMPLE_MAKER) + " ROSTER.DAT --pilots 255").c_str()), 0);
  folder.write("answers", "l\nf\nclean.txt\n");
  ASSERT_EQ(shell(folder, kProgram + " <answers >/dev/null").status, 0);
  const std::string clean = folder.read("CLEAN.TXT");
  ASSERT_GT(clean.size(), 65536U);
  folder.write("answers", "l\nf\nout.txt\n");
  // The screen goes into a pipe, which the limit does not reach.
  const Result r =
      shell(folder, "{ (ulimit -f 64; exec " + kProgram + " <answers); echo $? >status; } | cat");
  EXPECT_EQ(folder.read("status"), "1\n");
  EXPECT_TRUE(r.out.ends_with("\nError 61  at pgm-ctr: 22 \n")) << r.out.substr(r.out.size() - 200);
  const std::string out = folder.read("OUT.TXT");
  EXPECT_GT(out.size(), 0U);
  EXPECT_LT(out.size(), clean.size());
  EXPECT_EQ(out, clean.substr(0, out.size()));
}

}  // namespace
}  // namespace rr::test
