/*
 * Sorts errno values into the program's smaller set of file failures and pairs each with the
 * system's own text.
 */
#include "posix/file_failures.h"

#include <cerrno>
#include <cstring>

namespace rr {

FileFailure fileFailureFor(int errorNumber) {
  switch (errorNumber) {
    case EACCES:
    case EPERM:
    case ETXTBSY:
    case EEXIST: return FileFailure::AccessDenied;
    case EISDIR: return FileFailure::IsFolder;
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
    // Any value not listed, such as EINVAL, ends here.
    default: return FileFailure::Other;
  }
}

FileError fileErrorFor(int errorNumber) {
  // The text keeps apart what the failure merges: ENOSPC and EFBIG both give DiskFull, but
  // different words.
  return FileError{fileFailureFor(errorNumber), std::strerror(errorNumber)};
}

}  // namespace rr
