// The Windows file system as the program uses it, in-process under the
// real Windows API: the error numbers of its failures, the guard that keeps
// the roster, device names, and names beyond ASCII.
#include "windows/windows_file_system.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "failure/run_stop.h"
#include "output/output_file.h"
#include "output/report_file_rules.h"
#include "sample_roster.h"
#include "support/program_run.h"
#include "windows/system_message.h"
#include "windows/wide_text.h"

namespace rr::test {
namespace {

// The rules that a run judges the output file by, its roster ROSTER.DAT.
const ReportFileRules kRules("ROSTER.DAT");

using sample::PilotBuilder;

const std::string kTwoPilots = sample::rosterBytes({PilotBuilder().name("Anna Erst").side(0).missions(3),
                                                    PilotBuilder().name("Bert Zweit").side(1).missions(4)});

std::string errorStop(int error, int location) {
  return "\nError " + std::to_string(error) + "  at pgm-ctr: " + std::to_string(location) + " \n";
}

std::wstring wide(const std::string& name) { return widen(name).value(); }

// Holds a file open without sharing it, as another program may.
class HeldFile {
 public:
  explicit HeldFile(const std::string& name)
      : handle_(CreateFileW(wide(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST(WindowsFileFailures, MapTheSystemsErrorsToTheRunsNumbers) {
  struct Case {
    DWORD lastError;
    FileFailure failure;
  };
  for (const Case c : std::array{
           Case{ERROR_ACCESS_DENIED, FileFailure::AccessDenied},
           Case{ERROR_SHARING_VIOLATION, FileFailure::AccessDenied},
           Case{ERROR_LOCK_VIOLATION, FileFailure::AccessDenied},
           Case{ERROR_PATH_NOT_FOUND, FileFailure::PathNotFound},
           Case{ERROR_INVALID_NAME, FileFailure::PathNotFound},
           Case{ERROR_TOO_MANY_OPEN_FILES, FileFailure::TooManyOpenFiles},
           Case{ERROR_DISK_FULL, FileFailure::DiskFull},
           Case{ERROR_HANDLE_DISK_FULL, FileFailure::DiskFull},
           Case{ERROR_WRITE_PROTECT, FileFailure::ReadOnlyFileSystem},
           Case{ERROR_NOT_READY, FileFailure::NotReady},
           Case{ERROR_CRC, FileFailure::IoError},
           Case{ERROR_SECTOR_NOT_FOUND, FileFailure::IoError},
           Case{ERROR_FILE_NOT_FOUND, FileFailure::DeviceNotFound},
           Case{ERROR_INVALID_DRIVE, FileFailure::DeviceNotFound},
           Case{ERROR_GEN_FAILURE, FileFailure::Other},
           Case{ERROR_INVALID_PARAMETER, FileFailure::Other},
       }) {
    EXPECT_EQ(fileFailureFor(c.lastError), c.failure) << c.lastError;
  }
}

TEST(WindowsFileFailures, AreToldInTheSystemsWordsOnOneLine) {
  for (const DWORD lastError :
       {DWORD{ERROR_ACCESS_DENIED}, DWORD{ERROR_PATH_NOT_FOUND}, DWORD{ERROR_DISK_FULL}}) {
    const std::string message = systemMessageFor(lastError);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
    EXPECT_NE(message.back(), '.') << message;
    EXPECT_NE(message.back(), ' ') << message;
  }
  EXPECT_EQ(systemMessageFor(0x2000BEEF), "Windows error 536919791");
}

TEST(WindowsFiles, AMissingRosterIsToldApartAndNotCreated) {
  TempFolder folder;
  WindowsFileSystem files;
  std::array<std::uint8_t, 4> bytes{};
  EXPECT_EQ(files.readAt("ROSTER.DAT", 2, bytes), std::nullopt);
  EXPECT_FALSE(folder.exists("ROSTER.DAT"));
  folder.write("ROSTER.DAT", "abcdef");
  EXPECT_EQ(files.readAt("ROSTER.DAT", 2, bytes), 4U);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "cdef");
  EXPECT_EQ(files.readAt("ROSTER.DAT", 5, bytes), 1U);
  EXPECT_EQ(files.readAt("ROSTER.DAT", 100, bytes), 0U);
}

constexpr const char* kLongFolder = "a folder with a long name";

// The short (8.3) name of kLongFolder in the current folder.
std::string shortFolderName() {
  std::array<wchar_t, MAX_PATH> shortName{};
  const DWORD length = GetShortPathNameW(wide(kLongFolder).c_str(), shortName.data(), MAX_PATH);
  std::string name = length > 0 ? narrow(shortName.data()) : std::string();
  EXPECT_FALSE(name.empty() || name == kLongFolder) << "no short name: " << name;
  return name;
}

// Every spelling that reaches ROSTER.DAT is refused before anything is
// created or emptied: letter case, .\ and a trip through another folder,
// the absolute path with either slash, a hard link, a short (8.3) name.
TEST(WindowsFiles, EveryNameThatReachesTheRosterIsRefused) {
  const std::vector<std::function<std::string(const std::string&)>> names = {
      [](const std::string&) { return "roster.dat"; },
      [](const std::string&) { return ".\\ROSTER.DAT"; },
      [](const std::string&) { return "sub\\..\\Roster.Dat"; },
      [](const std::string& folder) { return folder + "/roster.dat"; },
      [](const std::string& folder) {
        return std::filesystem::path(folder).make_preferred().string() + "\\ROSTER.DAT";
      },
      [](const std::string&) { return "LINK.DAT"; },
      [](const std::string&) { return shortFolderName() + "\\ROSTER.DAT"; },
  };
  for (const auto& nameIn : names) {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    ASSERT_TRUE(std::filesystem::create_directory("sub"));
    ASSERT_TRUE(CreateHardLinkW(L"LINK.DAT", L"ROSTER.DAT", nullptr));
    ASSERT_TRUE(std::filesystem::create_directory(kLongFolder));
    ASSERT_TRUE(
        CreateHardLinkW(wide(std::string(kLongFolder) + "\\ROSTER.DAT").c_str(), L"ROSTER.DAT", nullptr));
    const std::string name = nameIn(run.folder().path());
    EXPECT_EQ(run.run("s\nf\n" + name + "\n").exitStatus, 1) << name;
    EXPECT_TRUE(run.transcript().ends_with(errorStop(kAccessDenied, kAtOutputFileCreate))) << name;
    EXPECT_EQ(run.fileBytes("ROSTER.DAT"), kTwoPilots) << name;
  }
}

// Another thread switches OUT.TXT between the roster and another file, each
// switch one rename of a hard link: whatever the name reaches when the
// output file is opened, the roster is never emptied.
TEST(WindowsFiles, TheRosterSurvivesANameSwitchedToItWhileTheFileIsOpened) {
  TempFolder folder;
  folder.write("ROSTER.DAT", kTwoPilots);
  folder.write("OTHER.TXT", "another file");
  std::atomic<bool> stop{false};
  std::atomic<int> switches{0};
  // A switch that fails (the test holds OUT.TXT) is tried again before the
  // next, so the name goes to each file in turn, whatever the timing.
  std::thread switcher([&stop, &switches] {
    for (bool roster = false; !stop;) {
      DeleteFileW(L"OUT.NEW");
      if (CreateHardLinkW(L"OUT.NEW", roster ? L"ROSTER.DAT" : L"OTHER.TXT", nullptr) &&
          MoveFileExW(L"OUT.NEW", L"OUT.TXT", MOVEFILE_REPLACE_EXISTING)) {
        ++switches;
        roster = !roster;
      }
    }
  });
  while (switches < 2) std::this_thread::yield();
  WindowsFileSystem files;
  int opened = 0;
  int refused = 0;
  // At least 500 opens, and on until both ends of the race were met: a
  // loaded machine may leave the switcher waiting for a while. (The roster
  // is read once the race is over: Wine shares one file's sharing state
  // among its links, so a read meanwhile may find it held by a switch.)
  for (int attempt = 0; attempt < 30000 && (opened == 0 || refused == 0 || attempt < 500); ++attempt) {
    std::this_thread::yield();
    FileChannel file;
    try {
      openOutputFile(file, files, "out.txt", "ROSTER.DAT");
      file.close();
      ++opened;
    } catch (const RunStop&) {
      ++refused;  // the roster, or a name caught in the middle of a switch
    }
  }
  stop = true;
  switcher.join();
  EXPECT_EQ(folder.read("ROSTER.DAT"), kTwoPilots);
  EXPECT_GT(opened, 0);
  EXPECT_GT(refused, 0);
}

// A report goes to a file only: a device name stops the run with error 75
// before anything is opened, so nothing reaches a console or a port, and
// the closing line says that the name is a device.
TEST(WindowsFiles, DeviceNamesAreRefusedAsAccessDenied) {
  for (const std::string name : {"nul", "CON", "con.txt", "com1:", "LPT1", "LPT1.TXT",
                                 "AUX:", "reports\\aux.log", "CONOUT$", "\\\\.\\pipe\\roster-report"}) {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    const RunOutcome outcome = run.run("s\nf\n" + name + "\n");
    EXPECT_EQ(outcome.exitStatus, 1) << name;
    EXPECT_TRUE(run.transcript().ends_with(errorStop(kAccessDenied, kAtOutputFileCreate)))
        << run.transcript();
    EXPECT_TRUE(outcome.errorLine.starts_with("roster-report: error 75 at 21: " + outputFileName(name) +
                                              ": the name is a device, not a file (name a file: CON, PRN,"))
        << outcome.errorLine;
  }
}

// The roster is opened for reading only: one marked read-only is reported.
TEST(WindowsFiles, AReadOnlyRosterIsReported) {
  ProgramRun run;
  run.writeRoster(kTwoPilots);
  ASSERT_TRUE(SetFileAttributesW(L"ROSTER.DAT", FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 0) << run.transcript();
  EXPECT_NE(run.fileBytes("OUT.TXT").find("Bert Zweit"), std::string::npos);
  SetFileAttributesW(L"ROSTER.DAT", FILE_ATTRIBUTE_NORMAL);  // so that the folder can go
}

TEST(WindowsFiles, FilesHeldByOthersAndFoldersAreAccessDenied) {
  {
    ProgramRun run;
    ASSERT_TRUE(std::filesystem::create_directory("ROSTER.DAT"));
    EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 1);
    EXPECT_TRUE(run.transcript().ends_with(errorStop(kAccessDenied, kAtRosterCountOpen))) << run.transcript();
  }
  {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    const HeldFile roster("ROSTER.DAT");
    ASSERT_TRUE(roster.held());
    EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 1);
    EXPECT_TRUE(run.transcript().ends_with(errorStop(kAccessDenied, kAtRosterCountOpen))) << run.transcript();
  }
  {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    const HeldFile output("OUT.TXT");
    ASSERT_TRUE(output.held());
    EXPECT_EQ(run.run("s\nf\nout.txt\n").exitStatus, 1);
    EXPECT_TRUE(run.transcript().ends_with(errorStop(kAccessDenied, kAtOutputFileCreate)))
        << run.transcript();
  }
  {
    ProgramRun run;
    run.writeRoster(kTwoPilots);
    ASSERT_TRUE(std::filesystem::create_directory("REPORTS"));
    const RunOutcome outcome = run.run("s\nf\nreports\n");
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_TRUE(run.transcript().ends_with(errorStop(kAccessDenied, kAtOutputFileCreate)))
        << run.transcript();
    // A folder's name asks for a file's.
    EXPECT_TRUE(outcome.errorLine.ends_with("(type the name of a file, not of a folder, such as OUT.TXT)\n"))
        << outcome.errorLine;
  }
}

// Sets a standard handle to a file while it lives, as a redirection does.
class RedirectedStream {
 public:
  RedirectedStream(DWORD which, const std::string& name)
      : which_(which),
        saved_(GetStdHandle(which)),
        handle_(CreateFileW(wide(name).c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr)) {
    SetStdHandle(which_, handle_);
  }
  ~RedirectedStream() {
    SetStdHandle(which_, saved_);
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  RedirectedStream(const RedirectedStream&) = delete;
  RedirectedStream& operator=(const RedirectedStream&) = delete;

 private:
  DWORD which_;
  HANDLE saved_;
  HANDLE handle_;
};

// The file that standard output is redirected to holds the screen's
// transcript: named as the output file, it is refused and keeps its bytes,
// and so are the files of standard input and error; any other file is
// emptied as before.
TEST(WindowsFiles, TheFileOfAStreamOfTheProgramIsRefusedAndKept) {
  for (const DWORD which : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    TempFolder folder;
    folder.write("LOG.TXT", "transcript");
    folder.write("OUT.TXT", "last week");
    WindowsFileSystem files;
    {
      const RedirectedStream stream(which, "LOG.TXT");
      try {
        files.createOutputFile("LOG.TXT", kRules);
        ADD_FAILURE() << "a stream's file was taken as the output file";
      } catch (const FileError& error) {
        EXPECT_EQ(error.failure, FileFailure::AccessDenied);
        EXPECT_TRUE(error.systemMessage.starts_with("the name opens the program's own standard "))
            << error.systemMessage;
      }
      const std::unique_ptr<OutputFile> other = files.createOutputFile("OUT.TXT", kRules);
      other->empty();
      other->close();
    }
    EXPECT_EQ(folder.read("LOG.TXT"), "transcript");
    EXPECT_EQ(folder.read("OUT.TXT"), "");
  }
}

TEST(WindowsFiles, AMissingFolderIsPathNotFound) {
  ProgramRun run;
  run.writeRoster(kTwoPilots);
  EXPECT_EQ(run.run("s\nf\nnowhere\\out.txt\n").exitStatus, 1);
  EXPECT_TRUE(run.transcript().ends_with(errorStop(kPathNotFound, kAtOutputFileCreate))) << run.transcript();
}

TEST(WindowsFiles, NamesBeyondAsciiAreWidenedFromUtf8) {
  TempFolder folder;
  WindowsFileSystem files;
  const std::unique_ptr<OutputFile> file = files.createOutputFile("\xC3\x84RGER.TXT", kRules);  // "ÄRGER.TXT"
  file->append("Stats\r\n");
  file->close();
  EXPECT_NE(GetFileAttributesW(L"\u00C4RGER.TXT"), INVALID_FILE_ATTRIBUTES);
  std::ifstream written(std::filesystem::path(L"\u00C4RGER.TXT"), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "Stats\r\n");
  try {
    files.createOutputFile("\xC3(.TXT", kRules);
    FAIL() << "a name that is no UTF-8 was created";
  } catch (const FileError& error) {
    EXPECT_EQ(error.failure, FileFailure::PathNotFound);
  }
}

}  // namespace
}  // namespace rr::test
