// Runs on a POSIX file system: the roster's guard against a symbolic link
// and other spellings of its name, the roster opened for reading only, and
// failures whose words only the real file system gives.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "sample_roster.h"
#include "support/full_disk.h"
#include "support/program_run.h"

namespace rr::test {
namespace {

using sample::PilotBuilder;
using sample::rosterBytes;

const std::string kTwoPilots = rosterBytes({PilotBuilder().name("Anna Erst").side(0).missions(3),
                                            PilotBuilder().name("Bert Zweit").side(1).missions(4)});

TEST(ProgramFlow, TheRosterSurvivesAnOutputNameThatReachesIt) {
  // Names that reach ROSTER.DAT: letter case, another spelling, a link, a
  // path through the parent folder, an absolute path.
  const std::vector<std::function<std::string(const std::string&)>> names = {
      [](const std::string&) { return "roster.dat"; },
      [](const std::string&) { return "./ROSTER.DAT"; },
      [](const std::string&) { return "link.dat"; },
      [](const std::string& folder) { return "../" + folder.substr(folder.rfind('/') + 1) + "/roster.dat"; },
      [](const std::string& folder) { return folder + "/roster.dat"; },
  };
  for (const auto& nameIn : names) {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    ASSERT_EQ(::symlink("ROSTER.DAT", "LINK.DAT"), 0);
    const std::string name = nameIn(run.folder().path());
    EXPECT_EQ(run.run("s\nf\n" + name + "\n").exitStatus, 1) << name;
    EXPECT_TRUE(run.transcript().ends_with("\nError 75  at pgm-ctr: 21 \n")) << name;
    EXPECT_EQ(run.fileBytes("ROSTER.DAT"), kTwoPilots) << name;
  }
}

// A folder copied from a CD or FAT media: the roster is found under its
// own letter case, read there, and still guarded from the output file.
TEST(ProgramFlow, ARosterOfOtherLetterCaseIsReadAndGuarded) {
  ProgramRun run;
  run.folder().write("roster.dat", kTwoPilots);
  EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 0) << run.transcript();
  EXPECT_NE(run.fileBytes("OUT.TXT").find("Bert Zweit"), std::string::npos);
  EXPECT_FALSE(run.fileExists("ROSTER.DAT"));

  ASSERT_EQ(::symlink("roster.dat", "LINK.DAT"), 0);
  const RunOutcome outcome = run.run("s\nf\nlink.dat\n");
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_TRUE(outcome.errorLine.starts_with("roster-report: error 75 at 21: LINK.DAT: access denied"))
      << outcome.errorLine;
  EXPECT_EQ(run.fileBytes("roster.dat"), kTwoPilots);
}

// The roster is opened for reading only: a read-only one is read (by any
// user), and what stands in its place is neither replaced nor waited on.
TEST(ProgramFlow, TheRosterIsOnlyRead) {
  {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    ASSERT_EQ(::chmod("ROSTER.DAT", 0444), 0);
    EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 0) << run.transcript();
    EXPECT_NE(run.fileBytes("OUT.TXT").find("Bert Zweit"), std::string::npos);
  }
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::string line;
  };
  const Case cases[] = {
      {"AFolder", [] { ASSERT_EQ(::mkdir("ROSTER.DAT", 0755), 0); },
       "roster-report: error 75 at 10: ROSTER.DAT: Is a directory (the roster must be a file that you may "
       "read)\n"},
      // No writer ever comes: the open does not wait for one.
      {"AFifo", [] { ASSERT_EQ(::mkfifo("ROSTER.DAT", 0644), 0); },
       "roster-report: error 51 at 10: ROSTER.DAT: Illegal seek\n"},
      {"ALinkToNothing", [] { ASSERT_EQ(::symlink("GONE.DAT", "ROSTER.DAT"), 0); },
       "roster-report: ROSTER.DAT: No such file or directory (run roster-report in the folder that holds the "
       "game's ROSTER.DAT, or name that folder with -C)\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    c.prepare();
    const RunOutcome outcome = run.run("s\nf\nout.txt\n");
    EXPECT_EQ(outcome.exitStatus, 1) << c.name;
    EXPECT_EQ(outcome.errorLine, c.line) << c.name;
    EXPECT_FALSE(run.fileExists("GONE.DAT")) << c.name;
    EXPECT_FALSE(run.fileExists("OUT.TXT")) << c.name;
  }
}

// Failures that only the real file system can show: the system's own words
// reach the line on standard error, and the file is named as created.
TEST(ProgramFlow, OutputFileFailuresGiveTheSystemsWords) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::string typed;
    std::string line;
  };
  // A full disk is a file system of its own; a device that fills up at
  // once (/dev/full) is no file, and reports never go to a device.
  std::unique_ptr<FullDisk> disk;
  const Case cases[] = {
      {"DiskFull",
       [&] {
         ASSERT_EQ(::mkdir("DISK", 0755), 0);
         disk = std::make_unique<FullDisk>("DISK");
         if (disk->mounted()) {
           ASSERT_EQ(::symlink("DISK/FULL.TXT", "FULL"), 0);
         }
       },
       "full",
       "roster-report: error 61 at 22: FULL: No space left on device (free some space; the file keeps what "
       "was written)\n"},
      {"AMissingFolder", [] {}, "nowhere/out.txt",
       "roster-report: error 76 at 21: nowhere/OUT.TXT: No such file or directory (the folders in the name "
       "must exist)\n"},
      {"AFolderInTheWay", [] { ASSERT_EQ(::mkdir("OUT.TXT", 0755), 0); }, "out.txt",
       "roster-report: error 75 at 21: OUT.TXT: Is a directory (type the name of a file, not of a folder, "
       "such as OUT.TXT)\n"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    c.prepare();
    if (disk && !disk->mounted()) {
      std::cout << c.name << " left out: a full disk needs root and a mount namespace of its own\n";
      disk.reset();
      continue;
    }
    const RunOutcome outcome = run.run("s\nf\n" + c.typed + "\ny\n\ny\n\n");
    EXPECT_EQ(outcome.exitStatus, 1) << c.name;
    EXPECT_EQ(outcome.errorLine, c.line) << c.name;
    disk.reset();
  }
}

// The closing line names the file really written: its folder as the system
// resolves it, through links and `..` (a link's `..` is the parent of the
// folder it reaches, not the folder of the link).
TEST(ProgramFlow, TheClosingLineNamesTheFolderTheOpenUsed) {
  ProgramRun run;
  run.writeRoster(kTwoPilots);
  ASSERT_EQ(::mkdir("OTHER", 0755), 0);
  ASSERT_EQ(::mkdir("OTHER/deep", 0755), 0);
  ASSERT_EQ(::symlink("OTHER/deep", "sym"), 0);
  const std::string folder = std::filesystem::canonical(run.folder().path()).string();
  const std::pair<std::string, std::string> cases[] = {
      {"sym/../out.txt", folder + "/OTHER/OUT.TXT"},
      {"sym/out.txt", folder + "/OTHER/deep/OUT.TXT"},
      {"./OTHER//deep/../out.txt", folder + "/OTHER/OUT.TXT"},
  };
  for (const auto& [typed, path] : cases) {
    const RunOutcome outcome = run.run("s\nf\n" + typed + "\nn\nn\n");
    EXPECT_EQ(outcome.exitStatus, 0) << typed;
    EXPECT_EQ(outcome.summaryLine, "roster-report: no short reports written; " + path + " is empty\n")
        << typed;
    EXPECT_TRUE(std::filesystem::exists(path)) << typed;
  }
  EXPECT_FALSE(run.fileExists("OUT.TXT"));
}

}  // namespace
}  // namespace rr::test
