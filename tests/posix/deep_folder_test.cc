// A folder deeper than a path can be long: the roster there is read, and a
// relative output name works as well, opened from the current folder
// rather than through a path; the closing line names the file as it can.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include "sample_roster.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

// A chain of folders below the current one, longer in all than PATH_MAX,
// entered while it lives; left and removed, with its files, at the end.
class DeepFolder {
 public:
  DeepFolder() {
    const std::string part(kPart, 'd');
    while (!deeperThanAPath()) {
      if (::mkdir(part.c_str(), 0755) != 0 || ::chdir(part.c_str()) != 0) break;
      ++depth_;
    }
  }
  ~DeepFolder() {
    const std::string part(kPart, 'd');
    for (; depth_ > 0; --depth_) {
      for (const char* name : {"ROSTER.DAT", "OUT.TXT"}) ::unlink(name);
      if (::chdir("..") != 0) return;
      ::rmdir(part.c_str());
    }
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  bool deeperThanAPath() const { return depth_ * (kPart + 1) > PATH_MAX; }

 private:
  static constexpr int kPart = 200;  // each folder's name, in bytes

  int depth_ = 0;
};

void writeRoster() {
  std::ofstream("ROSTER.DAT", std::ios::binary) << sample::rosterBytes(sample::samplePilots());
}

TEST(DeepFolder, ARelativeOutputNameIsWrittenAndNamed) {
  ProgramRun run;
  const DeepFolder deep;
  ASSERT_TRUE(deep.deeperThanAPath());
  writeRoster();
  const RunOutcome outcome = run.run("s\nf\nout.txt\n");
  EXPECT_EQ(outcome.exitStatus, 0) << outcome.errorLine;
  EXPECT_TRUE(fileBytes("OUT.TXT").starts_with("\r\nPILOT NAME")) << fileBytes("OUT.TXT");
  // The full path where the system can tell it, however long; the name as
  // typed where it cannot.
  EXPECT_TRUE(outcome.summaryLine.starts_with("roster-report: 11 short reports written to "))
      << outcome.summaryLine;
  EXPECT_TRUE(outcome.summaryLine.ends_with("OUT.TXT\n")) << outcome.summaryLine;
}

TEST(DeepFolder, TheBuiltProgramWritesItsReportThere) {
  const TempFolder folder;
  folder.write("ANSWERS", "s\nf\nout.txt\n");
  const std::string& top = folder.path();
  const DeepFolder deep;
  ASSERT_TRUE(deep.deeperThanAPath());
  writeRoster();
  const std::string line =
      std::string(ROSTER_REPORT_BINARY) + " <" + top + "/ANSWERS >" + top + "/.stdout 2>" + top + "/.stderr";
  const int status = std::system(line.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << folder.read(".stderr");
  EXPECT_TRUE(fileBytes("OUT.TXT").starts_with("\r\nPILOT NAME")) << fileBytes("OUT.TXT");
}

}  // namespace
}  // namespace rr::test
