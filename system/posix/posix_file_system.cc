#include "posix/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "failure/run_stop.h"
#include "posix/descriptor_wait.h"
#include "posix/signal_flag.h"

namespace rr {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask

[[noreturn]] void failWith(int errorNumber) {
  throw FileError{fileFailureFor(errorNumber), std::strerror(errorNumber)};
}

[[noreturn]] void failWithErrno() { failWith(errno); }

// Called before every call that can wait (a FIFO's open, a pipe's write)
// and again when one is cut short: an ending signal ends the run rather
// than letting the call wait on.
void giveWayToEndingSignal() {
  if (const int signal = pendingSignal(); signal != 0) throw RunInterrupted{signal};
}

// The descriptor, or -1 with errno set.
int openFile(const std::string& name, int flags) {
  for (;;) {
    giveWayToEndingSignal();
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC, kNewFileMode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

int openOrFail(const std::string& name, int flags) {
  const int fd = openFile(name, flags);
  if (fd < 0) failWithErrno();
  return fd;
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

// A FIFO's open waits for a reader, and no pselect() can wait for one; an
// open on a slow file system may take its time. Only an ending signal cuts
// either short: the open is never timed.
int openOutput(const std::string& name) {
  const EndingSignalCut cut;
  return openOrFail(name, O_WRONLY | O_CREAT | O_NOCTTY);
}

void closeOrFail(int fd) {
  if (::close(fd) != 0 && errno != EINTR) failWithErrno();
}

// A file that can wait on its reader (a FIFO) is waited on in pselect(),
// which an ending signal ends whenever it comes, and written in pieces that
// it takes whole once ready.
class PosixOutputFile : public OutputFile {
 public:
  explicit PosixOutputFile(int fd) : fd_(fd), canWait_(canWait(fd)), pipe_(isPipe(fd)) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void append(std::string_view bytes) override {
    while (!bytes.empty()) {
      giveWayToEndingSignal();
      if (canWait_) {
        waitForDescriptor(fd_, Direction::Write);
        giveWayToEndingSignal();
      }
      const std::size_t size = pipe_ ? std::min(bytes.size(), std::size_t{PIPE_BUF}) : bytes.size();
      const ssize_t written = ::write(fd_, bytes.data(), size);
      if (written < 0 && errno == EINTR) continue;
      if (written < 0) failWithErrno();
      if (written == 0) throw FileError{FileFailure::DiskFull};
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Throws when the file is one that the reports must not go to, and
  // otherwise empties it.
  void refuseUnless(const OwnStreams& ownStreams) {
    ownStreams.refuseAsOutput(fd_);
    struct stat file {};
    if (::fstat(fd_, &file) == 0 && S_ISREG(file.st_mode) && ::ftruncate(fd_, 0) != 0) failWithErrno();
  }

  void close() override {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    closeOrFail(fd);
  }

 private:
  int fd_;
  bool canWait_;
  bool pipe_;
};

}  // namespace

FileFailure fileFailureFor(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
    case EEXIST: return FileFailure::AccessDenied;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return FileFailure::PathNotFound;
    case EMFILE:
    case ENFILE: return FileFailure::TooManyOpenFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileFailure::DiskFull;
    case EROFS: return FileFailure::ReadOnlyFileSystem;
    case EAGAIN:
    case EBUSY: return FileFailure::NotReady;
    case EIO: return FileFailure::IoError;
    case ENXIO:
    case ENODEV: return FileFailure::DeviceNotFound;
    default: return FileFailure::Other;
  }
}

std::optional<std::size_t> PosixFileSystem::readAt(const std::string& name, std::uint32_t offset,
                                                   std::span<std::uint8_t> into) {
  const int fd = openForReading(name);
  if (fd < 0) return std::nullopt;
  std::size_t total = 0;
  try {
    while (total < into.size()) {
      giveWayToEndingSignal();
      const ssize_t got =
          ::pread(fd, into.data() + total, into.size() - total, static_cast<off_t>(offset + total));
      if (got < 0 && errno == EINTR) continue;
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

// Opened first without emptying it, so that a name refused (a terminal, a
// stream of the program's own) loses nothing; O_NOCTTY, so that a terminal
// opened only to be refused never becomes the program's own. Only a regular
// file is then emptied: a FIFO or a device has nothing to empty.
std::unique_ptr<OutputFile> PosixFileSystem::createOutputFile(const std::string& name) {
  auto file = std::make_unique<PosixOutputFile>(openOutput(name));
  file->refuseUnless(ownStreams_);
  return file;
}

std::string PosixFileSystem::fullPath(const std::string& name) const {
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(name, failed);
  return failed ? name : absolute.lexically_normal().string();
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
  for (;;) {
    giveWayToEndingSignal();
    if (::chdir(name.c_str()) == 0) return;
    if (errno != EINTR) failWithErrno();
  }
}

bool PosixFileSystem::sameFile(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace rr
