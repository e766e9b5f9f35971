#include "posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "failure/run_stop.h"
#include "posix/descriptor_look.h"
#include "posix/descriptor_wait.h"
#include "posix/file_failures.h"
#include "posix/helper_thread.h"
#include "posix/interrupted_calls.h"
#include "posix/real_folder.h"
#include "posix/signals.h"

namespace rr {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask

[[noreturn]] void failWith(int errorNumber) { throw fileErrorFor(errorNumber); }

[[noreturn]] void failWithErrno() { failWith(errno); }

// Called before every call that can wait (a FIFO's open, a pipe's write)
// and again when one is cut short: an ending signal ends the run rather
// than letting the call wait on.
void giveWayToEndingSignal() {
  if (const int signal = pendingSignal(); signal != 0) throw RunInterrupted{signal};
}

// Makes the call again while a signal that is no ending one cuts it short;
// an ending one ends the run.
template <typename Call>
auto retried(Call call) {
  return madeAgainIfInterrupted(call, giveWayToEndingSignal);
}

// A call that can block and that no pselect() can wait for (a FIFO's open
// waits for its reader, a slow file system takes its time) runs on the
// helper thread: an ending signal ends the run at once, whenever it comes,
// while the call goes on there until the process ends. Nothing else cuts
// it short: it is never timed. What the call throws is thrown here. `call`
// takes copies of what it needs, as it may outlive the caller.
template <typename Call>
auto onHelperThread(Call call) {
  struct Outcome {
    std::optional<decltype(call())> result;
    std::exception_ptr failure;
  };
  const auto outcome = std::make_shared<Outcome>();
  if (runOnHelper([outcome, call] {
        try {
          outcome->result = call();
        } catch (...) {
          outcome->failure = std::current_exception();
        }
      }) != HelperEnd::Done) {
    throw RunInterrupted{pendingSignal()};
  }
  if (outcome->failure) std::rethrow_exception(outcome->failure);
  return std::move(*outcome->result);
}

// The descriptor, or -1 with errno set.
int openFile(const std::string& name, int flags) {
  return retried([&] { return ::open(name.c_str(), flags | O_CLOEXEC, kNewFileMode); });
}

// Opens the roster for reading only: a read-only file is read as any
// other, and nothing is ever made; -1 when there is no such file. Without
// waiting: a FIFO in its place fails at its read rather than holding the
// open until some writer comes.
int openForReading(const std::string& name) {
  const int fd = openFile(name, O_RDONLY | O_NONBLOCK);
  if (fd >= 0 || errno == ENOENT) return fd;
  failWithErrno();
}

int openOutput(const std::string& name) {
  const int fd = openFile(name, O_WRONLY | O_CREAT | O_NOCTTY);
  if (fd < 0) failWithErrno();
  return fd;
}

void closeOrFail(int fd) {
  if (::close(fd) != 0 && errno != EINTR) failWithErrno();
}

// The folders whose files are the system's own (its devices, processes and
// drivers): a report file is never made among them, however the name that
// reaches them is spelt.
constexpr std::string_view kSystemFolders[] = {"/dev", "/proc", "/sys"};

void refuseSystemFolder(const std::string& path) {
  for (const std::string_view folder : kSystemFolders) {
    if (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/') {
      throw FileError{FileFailure::AccessDenied,
                      "the name is in " + std::string(folder) + ", where the system keeps its own files",
                      "name a file in a folder of your own"};
    }
  }
}

// `name` with its folder as the system resolves it (links and `..` followed
// as an open follows them), so that the check of the folder, the open and
// the closing line all take the same folder. The last part stays as typed.
std::string withResolvedFolder(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  const std::string folder =
      slash == std::string::npos ? "." : name.substr(0, std::max<std::size_t>(slash, 1));
  const std::string last = slash == std::string::npos ? name : name.substr(slash + 1);
  const std::optional<std::string> real = retried([&] { return realFolder(folder); });
  if (!real) failWithErrno();
  std::string path = *real;
  if (!path.ends_with('/')) path += '/';
  return path + last;
}

// A file that can wait on its reader (a FIFO) is waited on in pselect(),
// which an ending signal ends whenever it comes, and written in pieces that
// it takes whole once ready. Its status is looked at once, when it is
// opened: every check of it (its kind, its identity) is made on that look,
// and a look that fails ends the run rather than let a check be skipped.
class PosixOutputFile : public OutputFile {
 public:
  PosixOutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  // Throws when the file's status cannot be looked at, or when it is one
  // that the reports must not go to.
  void examine(const OwnStreams& ownStreams) {
    look_ = lookAt(fd_);
    if (!look_.known) {
      errno = look_.error;
      failWithErrno();
    }
    canWait_ = canWait(look_);
    pipe_ = isPipe(look_);
    ownStreams.refuseAsOutput(fd_, look_);
  }

  bool isFile(const std::string& name) override {
    struct stat other {};
    if (retried([&] { return ::stat(name.c_str(), &other); }) == 0) {
      return other.st_dev == look_.file.st_dev && other.st_ino == look_.file.st_ino;
    }
    if (errno == ENOENT || errno == ENOTDIR) return false;
    failWithErrno();
  }

  // Only a regular file is emptied: a FIFO or a device has nothing to empty.
  void empty() override {
    if (S_ISREG(look_.file.st_mode) && retried([&] { return ::ftruncate(fd_, 0); }) != 0) failWithErrno();
  }

  void append(std::string_view bytes) override {
    switch (writeDescriptor(fd_, bytes, canWait_, pipe_, WriteWaits::UntilEndingSignal)) {
      case WriteEnd::Written: return;
      case WriteEnd::EndingSignal: throw RunInterrupted{pendingSignal()};
      case WriteEnd::Failed: failWithErrno();
      case WriteEnd::NothingTaken:
      case WriteEnd::WouldWait: throw FileError{FileFailure::DiskFull};
    }
  }

  void close() override {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    closeOrFail(fd);
  }

  std::string path() const override { return path_; }

 private:
  int fd_;
  std::string path_;
  DescriptorLook look_;
  // From the look, kept for the writes: each item of a report is one.
  bool canWait_ = true;
  bool pipe_ = false;
};

}  // namespace

std::optional<std::size_t> PosixFileSystem::readAt(const std::string& name, std::uint32_t offset,
                                                   std::span<std::uint8_t> into) {
  const int fd = openForReading(name);
  if (fd < 0) return std::nullopt;
  std::size_t total = 0;
  try {
    while (total < into.size()) {
      const ssize_t got = retried([&] {
        return ::pread(fd, into.data() + total, into.size() - total, static_cast<off_t>(offset + total));
      });
      if (got < 0) failWithErrno();
      if (got == 0) break;
      total += static_cast<std::size_t>(got);
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  closeOrFail(fd);
  return total;
}

// Opened without emptying it, so that a name refused (a terminal, a stream
// of the program's own, the roster) loses nothing; O_NOCTTY, so that a
// terminal opened only to be refused never becomes the program's own.
//
// The folder's resolution and the open, each of which can take its time
// and neither of which a pselect() can wait for, are one call on the helper
// thread.
std::unique_ptr<OutputFile> PosixFileSystem::createOutputFile(const std::string& name) {
  auto [path, fd] = onHelperThread([name] {
    std::string resolved = withResolvedFolder(name);
    refuseSystemFolder(resolved);
    const int opened = openOutput(resolved);
    return std::pair{std::move(resolved), opened};
  });
  auto file = std::make_unique<PosixOutputFile>(fd, std::move(path));
  file->examine(ownStreams_);
  return file;
}

std::vector<std::string> PosixFileSystem::namesInOtherCase(const std::string& name) {
  giveWayToEndingSignal();
  std::vector<std::string> names;
  DIR* const folder = ::opendir(".");
  if (folder == nullptr) return names;
  while (const dirent* entry = ::readdir(folder)) {
    if (sameNameButForCase(entry->d_name, name) && entry->d_name != name) names.emplace_back(entry->d_name);
  }
  ::closedir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

void PosixFileSystem::enterFolder(const std::string& name) {
  if (retried([&] { return ::chdir(name.c_str()); }) != 0) failWithErrno();
}

}  // namespace rr
