// The system's error numbers become the failure kinds that the error stop
// tells apart, and the output file is never one of the program's own streams.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "output/report_file_rules.h"
#include "posix/posix_file_system.h"
#include "sample_roster.h"
#include "support/program_run.h"
#include "support/temp_folder.h"

namespace rr {
namespace {

// The rules that a run judges the output file by, its roster ROSTER.DAT.
const ReportFileRules kRules("ROSTER.DAT");

TEST(PosixFileSystem, ErrnoValuesMapToFailureKinds) {
  struct Case {
    int errorNumber;
    FileFailure failure;
  };
  // clang-format off
  const Case cases[] = {
      {EACCES, FileFailure::AccessDenied},       {EPERM, FileFailure::AccessDenied},
      {EISDIR, FileFailure::IsFolder},           {ETXTBSY, FileFailure::AccessDenied},
      {EEXIST, FileFailure::AccessDenied},
      {ENOENT, FileFailure::PathNotFound},       {ENOTDIR, FileFailure::PathNotFound},
      {ENAMETOOLONG, FileFailure::PathNotFound}, {ELOOP, FileFailure::PathNotFound},
      {EMFILE, FileFailure::TooManyOpenFiles},   {ENFILE, FileFailure::TooManyOpenFiles},
      {ENOSPC, FileFailure::DiskFull},           {EDQUOT, FileFailure::DiskFull},
      {EFBIG, FileFailure::DiskFull},
      {EROFS, FileFailure::ReadOnlyFileSystem},
      {EAGAIN, FileFailure::NotReady},           {EBUSY, FileFailure::NotReady},
      {EIO, FileFailure::IoError},
      {ENXIO, FileFailure::DeviceNotFound},      {ENODEV, FileFailure::DeviceNotFound},
      {EINVAL, FileFailure::Other},              {EBADF, FileFailure::Other},
      {EOVERFLOW, FileFailure::Other},           {0, FileFailure::Other},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(fileFailureFor(c.errorNumber), c.failure) << "errno " << c.errorNumber;
}

// Stand-ins for the program's own streams, in a fresh folder: standard
// input a pipe nobody writes to, standard output a file that already holds
// a line (as `>>` leaves it), standard error a file of its own.
class OwnStreamFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe2(pipe_, O_CLOEXEC), 0);
    folder_.write("SCREEN.TXT", "earlier\n");
    screen_ = ::open("SCREEN.TXT", O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(screen_, 0);
    errors_ = ::open("ERRORS.TXT", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(errors_, 0);
    ASSERT_EQ(::symlink("SCREEN.TXT", "LINK"), 0);
  }
  void TearDown() override {
    for (const int fd : {pipe_[0], pipe_[1], screen_, errors_}) ::close(fd);
  }

  PosixFileSystem files() const { return PosixFileSystem(OwnStreams{pipe_[0], screen_, errors_}); }
  std::string fd(const char* folder, int descriptor) const { return folder + std::to_string(descriptor); }
  int input() const { return pipe_[0]; }
  int output() const { return screen_; }
  int error() const { return errors_; }

  // The words of the refusal of `name`; empty when it was not refused.
  std::string refusal(const std::string& name) {
    PosixFileSystem system = files();
    try {
      system.createOutputFile(name, kRules);
    } catch (const FileError& e) {
      EXPECT_EQ(e.failure, FileFailure::AccessDenied) << name;
      return e.systemMessage;
    }
    return {};
  }

  test::TempFolder folder_;

 private:
  int pipe_[2] = {-1, -1};
  int screen_ = -1;
  int errors_ = -1;
};

// The descriptors' own names are in /dev and /proc, which are refused as
// such: links in the folder reach the streams here.
TEST_F(OwnStreamFiles, NamesThatOpenAStreamOfTheProgramAreRefusedAndLeaveItWhole) {
  const std::string output = "the name opens the program's own standard output";
  const std::string input = "the name opens the program's own standard input";
  const std::string error = "the name opens the program's own standard error";
  ASSERT_EQ(::symlink(fd("/dev/fd/", this->output()).c_str(), "FD_OUT"), 0);
  ASSERT_EQ(::symlink(fd("/proc/self/fd/", this->output()).c_str(), "PROC_OUT"), 0);
  ASSERT_EQ(::symlink(fd("/proc/self/fd/", this->input()).c_str(), "PROC_IN"), 0);
  ASSERT_EQ(::symlink(fd("/dev/fd/", this->error()).c_str(), "FD_ERR"), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"FD_OUT", output},
      {"PROC_OUT", output},
      {"SCREEN.TXT", output},
      {"LINK", output},
      {folder_.path() + "/SCREEN.TXT", output},
      {"PROC_IN", input},
      {"FD_ERR", error},
      {"ERRORS.TXT", error},
  };
  for (const auto& [name, words] : cases) {
    EXPECT_EQ(refusal(name), words) << name;
    EXPECT_EQ(folder_.read("SCREEN.TXT"), "earlier\n") << name << " emptied the stream's file";
  }
}

// A name in the system's own folders is refused before it is opened,
// whatever it reaches there, however the folder is spelt; a link in a
// folder of the user's to a device there is the user's own choice. (Only
// names of files that exist are tried here: nothing may be made in the
// machine's own /dev.)
TEST_F(OwnStreamFiles, NamesInTheSystemsOwnFoldersAreRefused) {
  ASSERT_EQ(::symlink("/dev", "DEVICES"), 0);
  ASSERT_EQ(::symlink("/dev/null", "NULL"), 0);
  const std::string inDev = "the name is in /dev, where the system keeps its own files";
  const std::string inProc = "the name is in /proc, where the system keeps its own files";
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/null", inDev},
      {fd("/dev/fd/", output()), inProc},  // /dev/fd is a link into /proc
      {fd("/proc/self/fd/", output()), inProc},
      {"DEVICES/null", inDev},
      {"/tmp/../dev/null", inDev},
      {"NULL", ""},
  };
  for (const auto& [name, words] : cases) {
    EXPECT_EQ(refusal(name), words) << name;
    EXPECT_EQ(folder_.read("SCREEN.TXT"), "earlier\n") << name;
  }
}

TEST_F(OwnStreamFiles, ATerminalIsRefused) {
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  ASSERT_EQ(::symlink(::ptsname(terminal), "TTY"), 0);
  EXPECT_EQ(refusal("TTY"), "the name opens a terminal");
  ::close(terminal);
}

// A link as the last part is followed only to what the system's own
// folders hold already: the null device is taken, anything else there is
// refused, and nothing is made there, whether the link dangles or not. A
// folder whose name merely begins like one of them is no system folder.
// (Only /proc is tried for a dangling link: nothing may be made in the
// machine's own /dev, even by a fault; the devices' own cases run in a
// private /dev, end to end.)
TEST_F(OwnStreamFiles, ALinkIntoTheSystemsOwnFoldersReachesOnlyTheNullDevice) {
  ASSERT_EQ(::symlink("/dev/zero", "ZERO"), 0);
  ASSERT_EQ(::symlink("/proc/REPORT.TXT", "PROC_NEW"), 0);
  ASSERT_EQ(::symlink("/proc/nowhere/REPORT.TXT", "PROC_DEEP"), 0);
  ASSERT_EQ(::symlink("PROC_NEW", "TWICE"), 0);
  const std::string inDev = "the name leads into /dev, where the system keeps its own files";
  const std::string inProc = "the name leads into /proc, where the system keeps its own files";
  const std::pair<std::string, std::string> cases[] = {
      {"ZERO", inDev},
      {"PROC_NEW", inProc},
      {"PROC_DEEP", inProc},
      {"TWICE", inProc},
  };
  for (const auto& [name, words] : cases) EXPECT_EQ(refusal(name), words) << name;
  ASSERT_EQ(::symlink("/devices/REPORT.TXT", "DEVICES_LIKE"), 0);
  try {
    files().createOutputFile("DEVICES_LIKE", kRules);
    ADD_FAILURE() << "a link into a missing folder was followed";
  } catch (const FileError& e) {
    EXPECT_EQ(e.failure, FileFailure::PathNotFound) << e.systemMessage;
  }
}

// A device of the user's own, outside the system's folders, is no file.
TEST_F(OwnStreamFiles, ADeviceOutsideTheSystemsFoldersIsRefused) {
  if (::mknod("ZERO", S_IFCHR | 0600, makedev(1, 5)) != 0) GTEST_SKIP() << "making a device needs root";
  EXPECT_EQ(refusal("ZERO"), "the name opens a device, not a file");
}

// A file is one file by its device and inode together: the same inode
// number on another device is another file.
TEST(PosixFileSystem, AFileIsToldByItsDeviceAndInode) {
  struct stat file {};
  file.st_dev = 7;
  file.st_ino = 42;
  EXPECT_TRUE(sameFile(7, 42, file));
  EXPECT_FALSE(sameFile(8, 42, file));
  EXPECT_FALSE(sameFile(7, 43, file));
}

// The names in other letter case come sorted, whatever order the folder
// lists them in.
TEST(PosixFileSystem, NamesInOtherCaseComeSorted) {
  test::TempFolder folder;
  const std::vector<std::string> names = {"ROSTER.dat", "ROSTEr.DAT", "Roster.Dat",
                                          "rOSTER.DAT", "roster.daT", "roster.dat"};
  for (auto name = names.rbegin(); name != names.rend(); ++name) folder.write(*name, "");
  folder.write("OTHER.DAT", "");
  EXPECT_EQ(PosixFileSystem().namesInOtherCase("ROSTER.DAT"), names);
}

// A file is opened as it was and emptied only when asked: a refused one
// loses nothing.
TEST_F(OwnStreamFiles, OtherFilesFifosAndTheNullDeviceAreTaken) {
  folder_.write("OTHER.TXT", "old contents\n");
  ASSERT_EQ(::mkfifo("FIFO", 0600), 0);
  ASSERT_EQ(::symlink("/dev/null", "NULL"), 0);
  const int fifoReader = ::open("FIFO", O_RDONLY | O_NONBLOCK);
  const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);  // standard input, as CI gives it
  PosixFileSystem system(OwnStreams{null, output(), error()});
  { const std::unique_ptr<OutputFile> opened = system.createOutputFile("OTHER.TXT", kRules); }
  EXPECT_EQ(folder_.read("OTHER.TXT"), "old contents\n");
  for (const std::string name : {"OTHER.TXT", "NEW.TXT", "FIFO", "NULL"}) {
    std::unique_ptr<OutputFile> file;
    ASSERT_NO_THROW(file = system.createOutputFile(name, kRules)) << name;
    file->empty();
    file->append("line\r\n");
    file->close();
  }
  EXPECT_EQ(folder_.read("OTHER.TXT"), "line\r\n");
  EXPECT_EQ(folder_.read("NEW.TXT"), "line\r\n");
  char got[16] = {};
  EXPECT_EQ(::read(fifoReader, got, sizeof got), 6);
  ::close(fifoReader);
  ::close(null);
}

// The whole run, on such a name: the error stop with 75 at the output
// file's creation, and the line on standard error says why.
TEST_F(OwnStreamFiles, EndTheRunWithError75BeforeAnythingIsWritten) {
  test::ProgramRun run;
  run.writeRoster(sample::rosterBytes(sample::samplePilots()));
  PosixFileSystem system = files();
  run.useFiles(system);
  ASSERT_EQ(::symlink(fd("/dev/fd/", output()).c_str(), "SCREEN"), 0);
  const std::string name = "SCREEN";
  const RunOutcome outcome = run.run("l\nf\nscreen\n");
  EXPECT_EQ(outcome.exitStatus, 1);
  EXPECT_TRUE(run.transcript().ends_with("\nError 75  at pgm-ctr: 21 \n")) << run.transcript();
  EXPECT_EQ(outcome.errorLine, "roster-report: error 75 at 21: " + name +
                                   ": the name opens the program's own standard output (name a file that is "
                                   "not the program's input, output or error)\n");
  EXPECT_EQ(folder_.read("SCREEN.TXT"), "earlier\n");
}

}  // namespace
}  // namespace rr
