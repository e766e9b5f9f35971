// The built program with faults preloaded into its own system calls
// (faults/system_call_faults.cc): a look at a file's status that fails, an
// emptying cut short by a signal. A check that cannot be made stops the run
// with the error stop, and leaves the file as it was; a call cut short by a
// signal that is no ending one is made again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

namespace rr::test {
namespace {

const std::string kProgram = ROSTER_REPORT_BINARY;
// Longer than any run's reports, so that a file not emptied shows its tail.
const std::string kOldFile(300000, 'o');

struct Result {
  std::string status;  // as the shell gives it: 143 for SIGTERM
  std::string err;
};

// Runs the program on the sample roster with the answers `answers`, the
// faults `faults` (the variables of faults/system_call_faults.cc) preloaded
// and `screen` its standard output; OUT.TXT holds the old file's bytes
// before the run.
Result runWithFaults(const TempFolder& folder, const std::string& faults,
                     const std::string& answers = "out.txt", const std::string& screen = ">/dev/null") {
  folder.write("OUT.TXT", kOldFile);
  std::string line = "{ printf 's\\nf\\n" + answers + "\\n' | LD_PRELOAD=";
  line += ROSTER_FAULT_LIBRARY;
  line += " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 ";
  line += faults;
  line += " timeout 20 " + kProgram + " 2>.stderr " + screen + "; echo $? >.status; }";
  EXPECT_EQ(std::system(line.c_str()), 0);
  return {folder.read(".status"), folder.read(".stderr")};
}

// The reports of a run without faults.
std::string cleanReports(const TempFolder& folder) {
  EXPECT_EQ(runWithFaults(folder, "").status, "0\n");
  return folder.read("OUT.TXT");
}

class SystemCallFaults : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::system(ROSTER_SAMPLE_MAKER " >/dev/null"), 0);
    clean_ = cleanReports(folder_);
    ASSERT_TRUE(clean_.starts_with("\r\nPILOT NAME")) << clean_.substr(0, 80);
  }

  TempFolder folder_;
  std::string clean_;
};

// Whichever look at the output file's status fails, the run either ends
// well with the reports alone in the file, or stops with the error stop
// and the file as it was: never a run that ends well with the old file's
// tail behind the reports.
TEST_F(SystemCallFaults, AFailedStatusLookAtTheOutputFileStopsTheRun) {
  int stopped = 0;
  for (int call = 1; call <= 6; ++call) {
    SCOPED_TRACE("fstat " + std::to_string(call));
    const Result r = runWithFaults(folder_, "ROSTER_FAULT_FSTAT=OUT.TXT:" + std::to_string(call) + ":5");
    const std::string file = folder_.read("OUT.TXT");
    if (r.status == "0\n") {
      EXPECT_TRUE(file == clean_) << "the file holds " << file.size() << " bytes, not the reports' "
                                  << clean_.size();
      continue;
    }
    ++stopped;
    EXPECT_EQ(r.status, "1\n");
    EXPECT_EQ(r.err, "roster-report: error 72 at 21: OUT.TXT: Input/output error\n");
    EXPECT_TRUE(file == kOldFile) << "the old file was touched: " << file.size() << " bytes";
  }
  EXPECT_GT(stopped, 0);
}

// With the look at standard output's file failing, the program cannot tell
// whether the output file is that file: the run stops rather than write
// the reports into its own transcript.
TEST_F(SystemCallFaults, AFailedStatusLookAtAStreamStopsTheRun) {
  ASSERT_EQ(std::system("ln -s screen.txt SCREEN"), 0);
  for (int call = 1; call <= 4; ++call) {
    SCOPED_TRACE("fstat " + std::to_string(call));
    folder_.write("screen.txt", "earlier\n");
    const Result r = runWithFaults(folder_, "ROSTER_FAULT_FSTAT=screen.txt:" + std::to_string(call) + ":5",
                                   "screen", ">>screen.txt");
    const std::string screen = folder_.read("screen.txt");
    EXPECT_EQ(r.status, "1\n") << r.err;
    EXPECT_TRUE(screen.starts_with("earlier\n"));
    EXPECT_EQ(screen.find("PILOT NAME"), std::string::npos) << "the reports reached the transcript";
  }
}

// An emptying cut short by a signal that is no ending one is made again;
// one cut short by an ending signal ends the run by it, the file as it was.
TEST_F(SystemCallFaults, AnEmptyingCutShortBySignalIsMadeAgainUnlessTheSignalEndsTheRun) {
  const Result again = runWithFaults(folder_, "ROSTER_FAULT_FTRUNCATE=3:4");
  EXPECT_EQ(again.status, "0\n") << again.err;
  EXPECT_TRUE(folder_.read("OUT.TXT") == clean_);

  const Result ended = runWithFaults(folder_, "ROSTER_FAULT_FTRUNCATE=1:4:15");
  EXPECT_EQ(ended.status, "143\n") << ended.err;
  EXPECT_EQ(ended.err, "");
  EXPECT_TRUE(folder_.read("OUT.TXT") == kOldFile);
}

// A write of the output file cut short by a signal that is no ending one
// (EINTR, nothing written) is made again, and the file holds the whole
// report; one cut short by an ending signal ends the run by it.
TEST_F(SystemCallFaults, AWriteCutShortBySignalIsMadeAgainUnlessTheSignalEndsTheRun) {
  for (const int call : {1, 2, 7}) {
    SCOPED_TRACE(call);
    const Result again = runWithFaults(folder_, "ROSTER_FAULT_WRITE=OUT.TXT:" + std::to_string(call) + ":4");
    EXPECT_EQ(again.status, "0\n") << again.err;
    EXPECT_TRUE(folder_.read("OUT.TXT") == clean_);
  }
  const Result ended = runWithFaults(folder_, "ROSTER_FAULT_WRITE=OUT.TXT:2:4:15");
  EXPECT_EQ(ended.status, "143\n") << ended.err;
}

}  // namespace
}  // namespace rr::test
