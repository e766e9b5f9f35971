// Every failure of the file system, at every place of the run where a file
// is touched, ends the run with the error stop that the error table gives;
// the output file keeps a prefix of what a clean run writes, it is closed,
// and the roster is never changed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "failure/file_errors.h"
#include "output/output_file.h"
#include "sample_roster.h"
#include "support/failure_numbers.h"
#include "support/memory_file_system.h"
#include "support/program_run.h"

namespace rr::test {
namespace {

TEST(FileFailures, MapToTheNumbersOfTheErrorTable) {
  for (const FailureNumber& f : kFailureNumbers) EXPECT_EQ(errorNumberFor(f.failure), f.error) << f.name;
}

// Which call of a kind fails: counted in the clean run.
enum class Which { First, Second, Middle, Last };

struct Place {
  const char* name;
  FileCall call;
  Which which;
  int location;
  std::size_t keptBytes = 0;  // of a failing write
};

// clang-format off
const Place kPlaces[] = {
    {"RosterOpenAtTheCount",       FileCall::Open,   Which::First,  kAtRosterCountOpen},
    {"RosterReadAtTheCount",       FileCall::Read,   Which::First,  kAtRosterCountOpen},
    {"RosterOpenAtTheFirstRecord", FileCall::Open,   Which::Second, kAtRecordOpen},
    {"RosterReadAtTheLastRecord",  FileCall::Read,   Which::Last,   kAtRecordOpen},
    {"OutputCreate",               FileCall::Create, Which::First,  kAtOutputFileCreate},
    {"LookAtTheOutputFile",        FileCall::Look,   Which::First,  kAtOutputFileCreate},
    {"EmptyingTheOutputFile",      FileCall::Empty,  Which::First,  kAtOutputFileCreate},
    {"WriteOfTheFirstItem",        FileCall::Write,  Which::First,  kAtOutputFileWrite},
    {"PartWriteOfAMiddleItem",     FileCall::Write,  Which::Middle, kAtOutputFileWrite, 2},
    {"WriteOfTheLastItem",         FileCall::Write,  Which::Last,   kAtOutputFileWrite},
    {"OutputClose",                FileCall::Close,  Which::First,  kAtOutputFileClose},
};
// clang-format on

const std::string kKeys = "l\nf\nout.txt\n";  // then Enter: every pilot reported

struct CleanRun {
  std::string roster;
  std::string output;
  MemoryFileSystem files;
};

const CleanRun& cleanRun() {
  static CleanRun* const clean = [] {
    auto* result = new CleanRun{sample::rosterBytes(sample::samplePilots()), {}, {}};
    ProgramRun run;
    result->files.setFile("ROSTER.DAT", result->roster);
    run.useFiles(result->files);
    if (run.run(kKeys).exitStatus != 0) ADD_FAILURE() << run.transcript();
    result->output = result->files.contents("OUT.TXT");
    return result;
  }();
  return *clean;
}

int callIndex(const Place& place) {
  const int calls = cleanRun().files.calls(place.call);
  switch (place.which) {
    case Which::First: return 0;
    case Which::Second: return 1;
    case Which::Middle: return calls / 2;
    case Which::Last: return calls - 1;
  }
  return 0;
}

class FailedFileCalls : public testing::TestWithParam<std::tuple<Place, FailureNumber>> {};

TEST_P(FailedFileCalls, EndTheRunWithTheErrorStopKeepingAPrefix) {
  const auto& [place, failure] = GetParam();
  const CleanRun& clean = cleanRun();
  ProgramRun run;
  MemoryFileSystem files;
  files.setFile("ROSTER.DAT", clean.roster);
  files.failAt(place.call, callIndex(place), failure.failure, place.keptBytes);
  run.useFiles(files);

  const RunOutcome outcome = run.run(kKeys);

  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_EQ(outcome.signal, 0);
  const std::string stop =
      "\nError " + std::to_string(failure.error) + "  at pgm-ctr: " + std::to_string(place.location) + " \n";
  EXPECT_TRUE(run.transcript().ends_with(stop)) << run.transcript().substr(run.transcript().size() - 100);
  EXPECT_EQ(files.contents("ROSTER.DAT"), clean.roster);
  EXPECT_EQ(files.openOutputFiles(), 0);
  if (place.location == kAtRosterCountOpen || place.location == kAtOutputFileCreate) {
    EXPECT_TRUE(!files.exists("OUT.TXT") || files.contents("OUT.TXT").empty());
    return;
  }
  const std::string& output = files.contents("OUT.TXT");
  EXPECT_TRUE(clean.output.starts_with(output)) << output;
  if (place.call == FileCall::Close) {
    EXPECT_EQ(output, clean.output);
  } else {
    EXPECT_LT(output.size(), clean.output.size());
  }
}

std::string caseName(const testing::TestParamInfo<FailedFileCalls::ParamType>& caseInfo) {
  return std::string(std::get<0>(caseInfo.param).name) + "_" + std::get<1>(caseInfo.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryPlaceEveryFailure, FailedFileCalls,
                         testing::Combine(testing::ValuesIn(kPlaces), testing::ValuesIn(kFailureNumbers)),
                         caseName);

// A part-written item stays in the file as far as it was written.
TEST(PartWrites, KeepTheBytesThatLanded) {
  const CleanRun& clean = cleanRun();
  for (const std::size_t kept : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
    ProgramRun run;
    MemoryFileSystem files;
    files.setFile("ROSTER.DAT", clean.roster);
    files.failAt(FileCall::Write, 0, FileFailure::DiskFull, kept);
    run.useFiles(files);
    run.run(kKeys);
    EXPECT_EQ(files.contents("OUT.TXT"), clean.output.substr(0, kept));
  }
}

// The roster check looks at the file opened, not at a name looked at
// before: a link switched to the roster just before the open is refused.
// A check that cannot be made (the look at the file opened) or an emptying
// that fails stops the run and leaves the file as it was, never a run that
// ends well with the old file's tail behind the reports.
TEST(OutputFileChecks, TheFileOpenedIsCheckedAndEmptiedOnlyOnceItMayBe) {
  const CleanRun& clean = cleanRun();
  const std::string old = "the old file's tail, longer than nothing\r\n";
  struct Case {
    const char* name;
    std::function<void(MemoryFileSystem&)> prepare;
    int exitStatus;
    std::string stop;   // the end of the transcript
    std::string other;  // what OTHER.TXT holds after the run
  };
  const std::string refused = "\nError 75  at pgm-ctr: 21 \n";
  const std::string failed = "\nError 72  at pgm-ctr: 21 \n";
  const Case cases[] = {
      {"LinkSwitchedToTheRosterBeforeTheOpen",
       [](MemoryFileSystem& files) {
         files.setLink("OUT.TXT", "OTHER.TXT");
         files.switchAtCreate("ROSTER.DAT");
       },
       1, refused, old},
      {"LinkToTheRoster", [](MemoryFileSystem& files) { files.setLink("OUT.TXT", "ROSTER.DAT"); }, 1, refused,
       old},
      {"LinkToAnotherFile", [](MemoryFileSystem& files) { files.setLink("OUT.TXT", "OTHER.TXT"); }, 0,
       "Hit RETURN for next Pilot\n? \n", clean.output},
      {"LookFails",
       [](MemoryFileSystem& files) {
         files.setLink("OUT.TXT", "OTHER.TXT");
         files.failAt(FileCall::Look, 0, FileFailure::IoError);
       },
       1, failed, old},
      {"EmptyingFails",
       [](MemoryFileSystem& files) {
         files.setLink("OUT.TXT", "OTHER.TXT");
         files.failAt(FileCall::Empty, 0, FileFailure::IoError);
       },
       1, failed, old},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    MemoryFileSystem files;
    files.setFile("ROSTER.DAT", clean.roster);
    files.setFile("OTHER.TXT", old);
    c.prepare(files);
    run.useFiles(files);
    EXPECT_EQ(run.run(kKeys).exitStatus, c.exitStatus) << c.name;
    EXPECT_TRUE(run.transcript().ends_with(c.stop)) << c.name;
    EXPECT_EQ(files.contents("ROSTER.DAT"), clean.roster) << c.name;
    EXPECT_EQ(files.contents("OTHER.TXT"), c.other) << c.name;
    EXPECT_EQ(files.openOutputFiles(), 0) << c.name;
  }
}

// OUT.TXT, there already, of another kind than a regular file.
void anOpenedFile(MemoryFileSystem& files, FileKind kind) {
  files.setFile("OUT.TXT", "");
  files.setKind("OUT.TXT", kind);
}

std::vector<std::string> namesOf(const MemoryFileSystem& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files.files()) names.push_back(name);
  return names;
}

// What a report may go to, judged from the folder the name's last part is
// in (a link followed to the folder it leads to) and from the file opened:
// the run stops with 75 before anything is made or emptied, and the error
// line says why.
TEST(OutputFileChecks, OnlyFilesOfTheirOwnAndTheNullDeviceTakeReports) {
  const CleanRun& clean = cleanRun();
  struct Case {
    const char* name;
    std::string typed;
    std::function<void(MemoryFileSystem&)> prepare;
    std::string why;  // after "roster-report: error 75 at 21: NAME: "; empty when taken
  };
  const std::string leadsIntoDev =
      "the name leads into /dev, where the system keeps its own files (name a file in a folder of your own)";
  const Case cases[] = {
      {"DanglingLinkIntoTheDevices", "out.txt",
       [](MemoryFileSystem& files) { files.setLink("OUT.TXT", "dev/REPORT.TXT"); }, leadsIntoDev},
      {"LinkToAMemoryDevice", "out.txt",
       [](MemoryFileSystem& files) {
         files.setFile("dev/zero", "");
         files.setKind("dev/zero", FileKind::Device);
         files.setLink("OUT.TXT", "dev/zero");
       },
       leadsIntoDev},
      {"LinkToTheNullDevice", "out.txt",
       [](MemoryFileSystem& files) {
         files.setFile("dev/null", "");
         files.setKind("dev/null", FileKind::NullDevice);
         files.setLink("OUT.TXT", "dev/null");
       },
       ""},
      {"ANameInTheDevices", "dev/null",
       [](MemoryFileSystem& files) {
         files.setFile("dev/NULL", "");
         files.setKind("dev/NULL", FileKind::NullDevice);
       },
       "the name is in /dev, where the system keeps its own files (name a file in a folder of your own)"},
      {"ADeviceOfTheUsersOwn", "out.txt",
       [](MemoryFileSystem& files) { anOpenedFile(files, FileKind::Device); },
       "the name opens a device, not a file (reports go to a file or the printer)"},
      {"ATerminal", "out.txt", [](MemoryFileSystem& files) { anOpenedFile(files, FileKind::Terminal); },
       "the name opens a terminal (reports go to a file or the printer, never to a screen)"},
      {"AFifo", "out.txt", [](MemoryFileSystem& files) { anOpenedFile(files, FileKind::Fifo); }, ""},
      {"AFolderThatLeadsIntoTheDevices", "a/out.txt",
       [](MemoryFileSystem& files) { files.setFolderLink("a", "dev"); },
       "the name is in /dev, where the system keeps its own files (name a file in a folder of your own)"},
  };
  for (const Case& c : cases) {
    ProgramRun run;
    MemoryFileSystem files;
    files.setFile("ROSTER.DAT", clean.roster);
    files.setSystemFolder("dev", "/dev");
    c.prepare(files);
    const std::vector<std::string> before = namesOf(files);
    run.useFiles(files);
    const RunOutcome outcome = run.run("s\nf\n" + c.typed + "\n");
    const std::string shown = outputFileName(c.typed);
    if (c.why.empty()) {
      EXPECT_EQ(outcome.exitStatus, 0) << c.name << ": " << outcome.errorLine;
      continue;
    }
    EXPECT_EQ(outcome.exitStatus, 1) << c.name;
    EXPECT_EQ(outcome.errorLine, "roster-report: error 75 at 21: " + shown + ": " + c.why + "\n") << c.name;
    EXPECT_EQ(namesOf(files), before) << c.name << ": a file was made";
    EXPECT_EQ(files.contents("ROSTER.DAT"), clean.roster) << c.name;
    EXPECT_EQ(files.openOutputFiles(), 0) << c.name;
  }
}

// The folder is looked at once and the file opened in it: a folder switched
// to lead into the devices after its look still gets the report, and
// nothing lands among the devices.
TEST(OutputFileChecks, AFolderSwitchedAfterItsLookStillTakesTheReport) {
  const CleanRun& clean = cleanRun();
  ProgramRun run;
  MemoryFileSystem files;
  files.setFile("ROSTER.DAT", clean.roster);
  files.setSystemFolder("dev", "/dev");
  files.switchFolderAfterLook("a", "dev");
  run.useFiles(files);
  EXPECT_EQ(run.run("l\nf\na/out.txt\n").exitStatus, 0);
  EXPECT_TRUE(files.switchFired());
  EXPECT_EQ(files.contents("a/OUT.TXT"), clean.output);
  EXPECT_FALSE(files.exists("dev/OUT.TXT"));
}

// The roster found under another letter case (roster.dat) keeps its own
// name ROSTER.DAT: a report made under it would be read by the next run as
// the roster, so no file of that name is made, whatever case it is typed in.
TEST(OutputFileChecks, TheRostersOwnNameIsRefusedWhereNoSuchFileIsYet) {
  const CleanRun& clean = cleanRun();
  for (const std::string typed : {"roster.dat", "ROSTER.DAT", "Roster.Dat"}) {
    ProgramRun run;
    MemoryFileSystem files;
    files.setFile("roster.dat", clean.roster);
    run.useFiles(files);
    const RunOutcome outcome = run.run("s\nf\n" + typed + "\n");
    EXPECT_EQ(outcome.exitStatus, 1) << typed;
    EXPECT_EQ(outcome.errorLine,
              "roster-report: error 75 at 21: ROSTER.DAT: access denied (the name is the roster's own, which "
              "the next run would read; choose another name)\n")
        << typed;
    EXPECT_FALSE(files.exists("ROSTER.DAT")) << typed;
    EXPECT_EQ(files.fileCount(), 1U) << typed;
  }
}

}  // namespace
}  // namespace rr::test
