#include "windows/windows_file_system.h"

#include <windows.h>

#include <array>
#include <utility>

#include "windows/device_names.h"
#include "windows/system_message.h"
#include "windows/wide_text.h"

namespace rr {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[noreturn]] void failWithLastError() {
  const DWORD lastError = GetLastError();
  throw FileError{fileFailureFor(lastError), systemMessageFor(lastError)};
}

// Closes the handle it holds when it goes.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (valid()) CloseHandle(handle_);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  HANDLE release() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
  }

 private:
  HANDLE handle_;
};

// A name of a device, or one that opens a pipe, a console or a port by
// another spelling: the report goes to a file of its own, and the user
// learns why the name is not one.
[[noreturn]] void refuseDevice(std::string words) {
  throw FileError{
      FileFailure::AccessDenied, std::move(words),
      "name a file: CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 are devices in every folder, "
      "whatever their extension"};
}

// `missing`, when given, is set for a file that does not exist, which is
// then no failure: the handle returned is INVALID_HANDLE_VALUE.
HANDLE openFile(const std::string& name, DWORD access, DWORD share, DWORD disposition,
                bool* missing = nullptr) {
  if (namesDevice(name)) refuseDevice("the name is a device, not a file");
  const std::optional<std::wstring> wide = widen(name);
  if (!wide) throw FileError{FileFailure::PathNotFound};
  Handle file(
      CreateFileW(wide->c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    const DWORD lastError = GetLastError();
    if (missing != nullptr && lastError == ERROR_FILE_NOT_FOUND) {
      *missing = true;
      return INVALID_HANDLE_VALUE;
    }
    // Windows says only that access is denied to a folder opened as a file.
    const DWORD attributes = GetFileAttributesW(wide->c_str());
    if (lastError == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      throw FileError{FileFailure::IsFolder, systemMessageFor(lastError)};
    }
    throw FileError{fileFailureFor(lastError), systemMessageFor(lastError)};
  }
  // A pipe, a console or a port reached by another spelling: not a file.
  if (GetFileType(file.get()) != FILE_TYPE_DISK)
    refuseDevice("the name opens a device or a pipe, not a file");
  return file.release();
}

void closeOrFail(HANDLE handle) {
  if (!CloseHandle(handle)) failWithLastError();
}

struct FileIdentity {
  DWORD volume;
  DWORD indexHigh;
  DWORD indexLow;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
  return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

FileIdentity identityOrFail(HANDLE file) {
  const std::optional<FileIdentity> identity = identityOf(file);
  if (!identity) failWithLastError();
  return *identity;
}

// A stream's identity, for the comparison with the file opened; nothing for
// a stream that has none, as a disk file has (Wine gives a null device on
// standard input as a disk file without one). A stream whose identity
// cannot be read for any other reason stops the check: it cannot be made.
std::optional<FileIdentity> streamIdentity(HANDLE stream) {
  if (const std::optional<FileIdentity> identity = identityOf(stream)) return identity;
  const DWORD lastError = GetLastError();
  if (lastError == ERROR_INVALID_HANDLE || lastError == ERROR_INVALID_FUNCTION) return std::nullopt;
  failWithLastError();
}

// The identity of the file `name` reaches; nothing when it reaches none,
// and when `mustTell`, a failure of any other kind thrown.
std::optional<FileIdentity> identityOf(const std::string& name, bool mustTell) {
  if (namesDevice(name)) return std::nullopt;
  const std::optional<std::wstring> wide = widen(name);
  if (!wide) return std::nullopt;
  // No access asked: the identity can be read while others hold the file.
  const Handle file(
      CreateFileW(wide->c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file.valid()) {
    const DWORD lastError = GetLastError();
    if (!mustTell || lastError == ERROR_FILE_NOT_FOUND || lastError == ERROR_PATH_NOT_FOUND)
      return std::nullopt;
    failWithLastError();
  }
  return mustTell ? identityOrFail(file.get()) : identityOf(file.get());
}

// Which of the program's own standard streams (a redirection: `> OUT.TXT`,
// `< answers.txt`) has the disk file `file`; empty for none. When
// `mustTell`, the look must be made (see streamIdentity).
std::string_view ownStreamOf(const std::optional<FileIdentity>& file, bool mustTell) {
  constexpr std::array<std::pair<DWORD, std::string_view>, 3> kStreams = {
      {{STD_INPUT_HANDLE, "standard input"},
       {STD_OUTPUT_HANDLE, "standard output"},
       {STD_ERROR_HANDLE, "standard error"}}};
  if (!file) return {};
  for (const auto& [which, stream] : kStreams) {
    const HANDLE own = GetStdHandle(which);
    if (own == nullptr || own == INVALID_HANDLE_VALUE || GetFileType(own) != FILE_TYPE_DISK) continue;
    const std::optional<FileIdentity> ownFile = mustTell ? streamIdentity(own) : identityOf(own);
    if (ownFile == file) return stream;
  }
  return {};
}

// The name as the system resolves it against the current folder; the name
// itself when it cannot.
std::string fullPathOf(const std::string& name) {
  const std::optional<std::wstring> wide = widen(name);
  if (!wide) return name;
  const DWORD size = GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
  if (size == 0) return name;
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide->c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return name;
  full.resize(length);
  return narrow(full);
}

// Windows folds `..` in a name before it opens it, so the full path of the
// name is the file opened. Its identity is read once, when it is opened.
class WindowsOutputFile : public OutputFile {
 public:
  WindowsOutputFile(HANDLE handle, const std::string& name)
      : handle_(handle), identity_(identityOrFail(handle_.get())), path_(fullPathOf(name)) {}

  const FileIdentity& identity() const { return identity_; }

  bool isFile(const std::string& name) override { return identityOf(name, true) == identity_; }

  void empty() override {
    if (!SetEndOfFile(handle_.get())) failWithLastError();
  }

  void append(std::string_view bytes) override {
    while (!bytes.empty()) {
      DWORD written = 0;
      if (!WriteFile(handle_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
        failWithLastError();
      }
      if (written == 0) throw FileError{FileFailure::DiskFull};
      bytes.remove_prefix(written);
    }
  }

  void close() override {
    if (!handle_.valid()) return;
    closeOrFail(handle_.release());
  }

  std::string path() const override { return path_; }

 private:
  Handle handle_;
  FileIdentity identity_;
  std::string path_;
};

}  // namespace

FileFailure fileFailureFor(std::uint32_t lastError) {
  switch (lastError) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return FileFailure::AccessDenied;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE: return FileFailure::PathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES: return FileFailure::TooManyOpenFiles;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileFailure::DiskFull;
    case ERROR_WRITE_PROTECT: return FileFailure::ReadOnlyFileSystem;
    case ERROR_NOT_READY: return FileFailure::NotReady;
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_IO_DEVICE: return FileFailure::IoError;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_UNIT:
    case ERROR_DEV_NOT_EXIST: return FileFailure::DeviceNotFound;
    default: return FileFailure::Other;
  }
}

std::optional<std::size_t> WindowsFileSystem::readAt(const std::string& name, std::uint32_t offset,
                                                     std::span<std::uint8_t> into) {
  // Read access only, so a read-only roster reads as any other; nothing is
  // made. Others may go on reading and writing it meanwhile.
  bool missing = false;
  Handle file(openFile(name, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, &missing));
  if (missing) return std::nullopt;
  std::size_t total = 0;
  while (total < into.size()) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset + total);
    DWORD got = 0;
    if (!ReadFile(file.get(), into.data() + total, static_cast<DWORD>(into.size() - total), &got, &at)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      failWithLastError();
    }
    if (got == 0) break;
    total += got;
  }
  closeOrFail(file.release());
  return total;
}

// The folder of `name` and its last part, as the rules see them: the
// folder is the current one when it is the same folder by its identity.
// Windows has no folders of the system's own among a name's folders: a
// device is told by its name (device_names.h) and by the file opened.
OutputPlace placeOf(const std::string& name) {
  const std::size_t separator = name.find_last_of("\\/:");
  OutputPlace place;
  place.lastPart = separator == std::string::npos ? name : name.substr(separator + 1);
  const std::string folder = separator == std::string::npos ? "." : name.substr(0, separator + 1);
  const std::optional<FileIdentity> here = identityOf(std::string("."), false);
  place.currentFolder = here && identityOf(folder, false) == here;
  return place;
}

// The file is opened as it is, and the caller empties it once the rules
// have judged it. It is looked at by its name first: a stream that the
// shell opened for writing holds the file, so the open would fail as a
// sharing violation, which says less. The look that decides is the one at
// the file opened.
std::unique_ptr<OutputFile> WindowsFileSystem::createOutputFile(const std::string& name,
                                                                const OutputRules& rules) {
  const OutputPlace place = placeOf(name);
  rules.admitPlace(place);
  const std::optional<FileIdentity> named = identityOf(name, false);
  rules.admitLook(place, OpenedLook{FileKind::Regular, ownStreamOf(named, false)});
  if (!named && !rules.mayMake(place)) rules.admitMissing(place);
  const DWORD disposition = rules.mayMake(place) ? OPEN_ALWAYS : OPEN_EXISTING;
  auto file =
      std::make_unique<WindowsOutputFile>(openFile(name, GENERIC_WRITE, FILE_SHARE_READ, disposition), name);
  rules.admitFile(place, OpenedLook{FileKind::Regular, ownStreamOf(file->identity(), true)}, *file);
  return file;
}

void WindowsFileSystem::enterFolder(const std::string& name) {
  const std::optional<std::wstring> wide = widen(name);
  if (!wide) throw FileError{FileFailure::PathNotFound, systemMessageFor(ERROR_INVALID_NAME)};
  if (!SetCurrentDirectoryW(wide->c_str())) failWithLastError();
}

}  // namespace rr
