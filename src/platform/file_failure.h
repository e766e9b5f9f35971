// Why a file operation failed, told apart as the error numbers need it. The
// file systems of every platform throw these; the core maps them to numbers.
#pragma once

#include <string>

namespace rr {

enum class FileFailure {
  AccessDenied,
  IsFolder,  // a folder where a file was to be written: access denied, error 75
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
  std::string systemMessage = {};  // the system's words for it ("Permission denied"); may be empty
  std::string hint = {};           // what the user can do, where the usual hint would mislead
  std::string cause = {};          // why the program refused, told after the failure's own words
};

}  // namespace rr
