// Why a file operation failed, told apart as the error numbers need it. The
// file systems of every platform throw these; the core maps them to numbers.
#pragma once

namespace rr {

enum class FileFailure {
  AccessDenied,
  PathNotFound,
  TooManyOpenFiles,
  DiskFull,
  ReadOnlyFileSystem,
  NotReady,
  IoError,
  DeviceNotFound,  // no such device or address: error 53
  Other,
};

// Thrown by the file system on any failure.
struct FileError {
  FileFailure failure;
};

}  // namespace rr
