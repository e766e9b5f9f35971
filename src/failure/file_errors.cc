#include "failure/file_errors.h"

namespace rr {

int errorNumberFor(FileFailure failure) {
  switch (failure) {
    case FileFailure::AccessDenied: return kAccessDenied;
    case FileFailure::PathNotFound: return kPathNotFound;
    case FileFailure::TooManyOpenFiles: return kTooManyFiles;
    case FileFailure::DiskFull: return kDiskFull;
    case FileFailure::ReadOnlyFileSystem: return kWriteProtected;
    case FileFailure::NotReady: return kDiskNotReady;
    case FileFailure::IoError: return kMediaError;
    case FileFailure::DeviceNotFound: return kFileNotFound;
    case FileFailure::Other: break;
  }
  return kFileOther;
}

void stopForFile(const FileError& failure, Location location, const std::string& name) {
  stopRun(errorNumberFor(failure.failure), location,
          FailureDetail{name, failure.systemMessage, {}, failure.hint});
}

}  // namespace rr
