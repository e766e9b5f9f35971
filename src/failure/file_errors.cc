/*
 * Picks the number that the error stop shows for a failed file operation; guardFile passes it on
 * to stopRun.
 */
#include "failure/file_errors.h"

namespace rr {

int errorNumberFor(FileFailure failure) {
  switch (failure) {
    case FileFailure::AccessDenied:
    case FileFailure::IsFolder: return kAccessDenied;
    case FileFailure::PathNotFound: return kPathNotFound;
    case FileFailure::TooManyOpenFiles: return kTooManyFiles;
    case FileFailure::DiskFull: return kDiskFull;
    case FileFailure::ReadOnlyFileSystem: return kWriteProtected;
    case FileFailure::NotReady: return kDiskNotReady;
    case FileFailure::IoError: return kMediaError;
    case FileFailure::DeviceNotFound: return kFileNotFound;
    // Breaks instead of returning, so a value outside the enumerators ends in 51 too.
    case FileFailure::Other: break;
  }
  return kFileOther;
}

}  // namespace rr
