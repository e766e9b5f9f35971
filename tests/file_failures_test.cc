// Every failure of the file system, at every place of the run where a file
// is touched, ends the run with the error stop that the error table gives;
// the output file keeps a prefix of what a clean run writes, it is closed,
// and the roster is never changed.
#include <gtest/gtest.h>

#include <functional>

#include "failure/file_errors.h"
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

}  // namespace
}  // namespace rr::test
