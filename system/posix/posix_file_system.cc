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
#include <vector>

#include "failure/run_stop.h"
#include "posix/descriptor_look.h"
#include "posix/descriptor_wait.h"
#include "posix/file_failures.h"
#include "posix/folder_place.h"
#include "posix/helper_thread.h"
#include "posix/interrupted_calls.h"
#include "posix/real_folder.h"
#include "posix/signals.h"
#include "posix/write_call.h"

namespace rr {
namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the user's umask

[[noreturn]] void failWith(int errorNumber) { throw fileErrorFor(errorNumber); }

[[noreturn]] void failWithErrno() { failWith(errno); }

// Ends the run by the ending signal that has come.
[[noreturn]] void endBySignal() { throw RunInterrupted{pendingSignal()}; }

// Called before every call that can wait (a FIFO's open) and every write
// of the output file, and again when one is cut short: an ending signal
// ends the run rather than letting the call wait on, and a run whose every
// write goes through at once still ends at the next item.
void giveWayToEndingSignal() {
  if (pendingSignal() != 0) endBySignal();
}

// Makes the call again while a signal that is no ending one cuts it short;
// an ending one ends the run.
template <typename Call>
auto retried(Call call) {
  return madeAgainIfInterrupted(call, giveWayToEndingSignal);
}

// A piece of the output file's making that can block and that no pselect()
// can wait for (a FIFO's open waits for its reader, a slow file system
// takes its time over an open or a look) runs on the helper thread: an
// ending signal ends the run at once, whenever it comes, while the piece
// goes on there until the process ends. Nothing else cuts it short: it is
// never timed. What it throws is thrown here, and errno is as it left it.
// `call` takes copies of what it needs, as it may outlive the caller, and
// asks no rule of the core's, whose object may be gone by then.
template <typename Call>
auto onHelperThread(Call call) {
  struct Outcome {
    std::optional<decltype(call())> result;
    std::exception_ptr failure;
    int error = 0;
  };
  const auto outcome = std::make_shared<Outcome>();
  if (runOnHelper([outcome, call] {
        try {
          outcome->result.emplace(call());
        } catch (...) {
          outcome->failure = std::current_exception();
        }
        outcome->error = errno;
      }) != HelperEnd::Done) {
    endBySignal();
  }
  if (outcome->failure) std::rethrow_exception(outcome->failure);
  errno = outcome->error;
  return std::move(*outcome->result);
}

// A descriptor of its own for the helper: one given up on never opens from
// a descriptor that the run has closed and the system has given to another
// file. AT_FDCWD stays itself.
int helpersFolder(int folder) {
  if (folder == AT_FDCWD) return folder;
  const int own = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
  if (own < 0) failWithErrno();
  return own;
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

// Every open of the output name's parts, its folders and its file, is this
// one call, made on the helper thread (openPlace(), openFileIn()).
int openOutputPart(int folder, const std::string& path, int flags) {
  return retried([&] { return ::openat(folder, path.c_str(), flags | O_CLOEXEC | O_NOCTTY, kNewFileMode); });
}

int openFolderPart(int folder, const char* path) {
  return openOutputPart(folder, path, O_RDONLY | O_DIRECTORY);
}

void closeOrFail(int fd) {
  if (::close(fd) != 0 && errno != EINTR) failWithErrno();
}

// A link in a name's last part is followed here, one link at a time, so
// that each folder it leads to is judged; as many as an open follows.
constexpr int kMostLinks = 40;

// The name split at its last slash: its folder ("." for none, "/" for the
// root) and its last part ("." for none, as in "reports/").
struct NameParts {
  std::string folder;
  std::string last;
};

NameParts partsOf(const std::string& name) {
  const std::size_t slash = name.find_last_of('/');
  if (slash == std::string::npos) return {".", name.empty() ? "." : name};
  const std::string last = name.substr(slash + 1);
  return {name.substr(0, std::max<std::size_t>(slash, 1)), last.empty() ? "." : last};
}

// `name` with its folder as the system resolves it, for the closing line;
// the name as typed when that path cannot be told (a folder deeper than a
// path can be long).
std::string shownPath(const std::string& name) {
  const NameParts parts = partsOf(name);
  const std::optional<std::string> real = retried([&] { return realFolder(parts.folder); });
  if (!real) return name;
  return *real + (real->ends_with('/') ? "" : "/") + parts.last;
}

// The folder a name's last part is in, opened once, and what was seen of it.
struct OpenedPlace {
  Descriptor folder;
  OutputPlace place;
};

OpenedPlace openPlaceHere(int from, const NameParts& parts, bool throughLink) {
  OpenedPlace opened{Descriptor(openFolderPart(from, parts.folder.c_str())), {}};
  opened.place.throughLink = throughLink;
  opened.place.lastPart = parts.last;
  if (opened.folder.get() < 0) {
    const int error = errno;
    // A link that leads into a system folder that is not there: nothing can
    // be made, and the rules say why.
    if (throughLink && (error == ENOENT || error == ENOTDIR)) {
      opened.place.systemFolder = std::string(systemFolderNamed(parts.folder));
      if (!opened.place.systemFolder.empty()) return opened;
    }
    failWith(error);
  }
  struct stat look {};
  std::string_view systemFolder;
  if (::fstat(opened.folder.get(), &look) != 0 ||
      !systemFolderOf(opened.folder.get(), look, systemFolder, openFolderPart))
    failWithErrno();
  opened.place.systemFolder = std::string(systemFolder);
  struct stat current {};
  if (::stat(".", &current) != 0) failWithErrno();
  opened.place.currentFolder = sameFile(current.st_dev, current.st_ino, look);
  return opened;
}

// The place opened on the helper thread, its folder's open and every look
// on the way up to the root in one call.
OpenedPlace openPlace(int from, const NameParts& parts, bool throughLink) {
  return onHelperThread([own = helpersFolder(from), parts, throughLink] {
    const Descriptor kept(own);
    return openPlaceHere(own, parts, throughLink);
  });
}

// The output file opened in its folder, and its path for the closing line
// told, on the helper thread in one call: -1 with `error` set when the open
// failed.
struct OpenedFile {
  int fd = -1;
  int error = 0;
  std::string path;
};

OpenedFile openFileIn(int folder, const std::string& last, int flags, const std::string& name) {
  return onHelperThread([own = helpersFolder(folder), last, flags, name] {
    const Descriptor kept(own);
    OpenedFile opened;
    opened.fd = openOutputPart(own, last, flags);
    opened.error = errno;
    if (opened.fd >= 0) opened.path = shownPath(name);
    return opened;
  });
}

// The target of the link `last` in `folder`; nothing when it is no link.
std::optional<std::string> linkTarget(int folder, const std::string& last) {
  std::string target(PATH_MAX, '\0');
  const ssize_t size = ::readlinkat(folder, last.c_str(), target.data(), target.size());
  if (size < 0) {
    if (errno == EINVAL || errno == ENOENT) return std::nullopt;
    failWithErrno();
  }
  if (static_cast<std::size_t>(size) == target.size()) failWith(ENAMETOOLONG);  // cut short
  target.resize(static_cast<std::size_t>(size));
  return target;
}

// What kind of file the descriptor is, from its look; a terminal told by
// isatty() among the character devices.
FileKind kindOf(const DescriptorLook& look, int fd) {
  if (S_ISREG(look.file.st_mode)) return FileKind::Regular;
  if (S_ISFIFO(look.file.st_mode)) return FileKind::Fifo;
  if (look.nullDevice) return FileKind::NullDevice;
  if (mayBeTerminal(look) && ::isatty(fd) == 1) return FileKind::Terminal;
  return FileKind::Device;
}

// A file that can wait on its reader (a FIFO, a device) is written
// without waiting from its open on: a write that would wait takes nothing
// (EAGAIN), and the wait is a pselect(), which an ending signal ends
// whenever it comes. So a regular file's item is one write and a look at
// the signal's mark. Its status is looked at once, when it is opened: every
// check of it (its kind, its identity) is made on that look, and a look
// that fails ends the run rather than let a check be skipped.
class PosixOutputFile final : public OutputFile {
 public:
  PosixOutputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  // What the file is, for the rules; throws when its status cannot be
  // looked at, rather than let a check be skipped. A file that can wait on
  // its reader is written without waiting from now on.
  OpenedLook examine(const OwnStreams& ownStreams) {
    look_ = lookAt(fd_);
    if (!look_.known) {
      errno = look_.error;
      failWithErrno();
    }
    if (canWait(look_)) writeWithoutWaiting();
    OpenedLook opened;
    opened.kind = kindOf(look_, fd_);
    if (opened.kind != FileKind::Terminal) opened.ownStream = ownStreams.streamOf(look_);
    return opened;
  }

  bool isFile(const std::string& name) override {
    struct stat other {};
    if (retried([&] { return ::stat(name.c_str(), &other); }) == 0) {
      return sameFile(other.st_dev, other.st_ino, look_.file);
    }
    if (errno == ENOENT || errno == ENOTDIR) return false;
    failWithErrno();
  }

  // Only a regular file is emptied: a FIFO or a device has nothing to empty.
  void empty() override {
    if (S_ISREG(look_.file.st_mode) && retried([&] { return ::ftruncate(fd_, 0); }) != 0) failWithErrno();
  }

  // An item is one write, which takes it whole unless a signal cuts it
  // short, the disk fills or a FIFO's reader is slow: the rest goes on
  // from what that write left.
  void append(std::string_view bytes) override {
    if (bytes.empty()) return;
    const ssize_t written = writeNext(bytes);
    if (written != static_cast<ssize_t>(bytes.size())) appendRest(bytes, written);
  }

  void close() override {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    closeOrFail(fd);
  }

  std::string path() const override { return path_; }

 private:
  // What an item's write left: a write cut short by a signal, or one the
  // file takes nothing of now, is made again once the signal's mark has
  // been looked at.
  [[gnu::noinline]] void appendRest(std::string_view bytes, ssize_t written) {
    for (;;) {
      if (written > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(written));
        if (bytes.empty()) return;
      } else if (written == 0) {
        throw FileError{FileFailure::DiskFull};
      } else if (errno == EAGAIN) {
        waitForDescriptor(fd_, Direction::Write);
      } else if (errno != EINTR) {
        failWithErrno();
      }
      written = writeNext(bytes);
    }
  }

  // A write that an ending signal comes before is not made: the run ends.
  ssize_t writeNext(std::string_view bytes) {
    giveWayToEndingSignal();
    return writeCall(fd_, bytes.data(), bytes.size());
  }

  // The open file description is this file's own, made by its open (a
  // FIFO's or a device's too), so its flags are the run's to set.
  void writeWithoutWaiting() {
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) != 0) failWithErrno();
  }

  int fd_;
  std::string path_;
  DescriptorLook look_;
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
// terminal opened only to be refused never becomes the program's own. A
// link as the last part is followed here, each folder it leads to opened
// once and judged, and the file is opened in the folder judged with
// O_NOFOLLOW: a name switched to a link meanwhile is followed afresh.
// Among the system's own folders the kernel follows the last link itself
// (the links of /proc/self/fd lead to no name), and nothing is made.
std::unique_ptr<OutputFile> PosixFileSystem::createOutputFile(const std::string& name,
                                                              const OutputRules& rules) {
  const EndingSignalsHeld held;  // for the waits on the helper, one after another
  OpenedPlace at = openPlace(AT_FDCWD, partsOf(name), false);
  for (int links = 0;; ++links) {
    rules.admitPlace(at.place);
    if (!rules.mayMake(at.place)) {
      if (at.folder.get() < 0) rules.admitMissing(at.place);
      const OpenedFile opened = openFileIn(at.folder.get(), at.place.lastPart, O_WRONLY | O_NONBLOCK, name);
      if (opened.fd < 0 && opened.error == ENOENT) rules.admitMissing(at.place);
      return examined(opened.fd, opened.error, opened.path, at.place, rules);
    }
    if (links == kMostLinks) failWith(ELOOP);
    if (const std::optional<std::string> target = linkTarget(at.folder.get(), at.place.lastPart)) {
      at = openPlace(target->starts_with('/') ? AT_FDCWD : at.folder.get(), partsOf(*target), true);
      continue;
    }
    const OpenedFile opened =
        openFileIn(at.folder.get(), at.place.lastPart, O_WRONLY | O_CREAT | O_NOFOLLOW, name);
    if (opened.fd < 0 && opened.error == ELOOP) continue;  // made a link since the look
    return examined(opened.fd, opened.error, opened.path, at.place, rules);
  }
}

std::unique_ptr<OutputFile> PosixFileSystem::examined(int fd, int error, const std::string& path,
                                                      const OutputPlace& place, const OutputRules& rules) {
  if (fd < 0) failWith(error);
  auto file = std::make_unique<PosixOutputFile>(fd, path);
  rules.admitFile(place, file->examine(ownStreams_), *file);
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
