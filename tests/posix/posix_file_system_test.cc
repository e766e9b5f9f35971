// The system's error numbers as the failure kinds that the error stop tells
// apart.
#include <gtest/gtest.h>

#include <cerrno>

#include "posix/posix_file_system.h"

namespace rr {
namespace {

TEST(PosixFileSystem, ErrnoValuesMapToFailureKinds) {
  struct Case {
    int errorNumber;
    FileFailure failure;
  };
  // clang-format off
  const Case cases[] = {
      {EACCES, FileFailure::AccessDenied},       {EPERM, FileFailure::AccessDenied},
      {EISDIR, FileFailure::AccessDenied},       {ETXTBSY, FileFailure::AccessDenied},
      {EEXIST, FileFailure::AccessDenied},
      {ENOENT, FileFailure::PathNotFound},       {ENOTDIR, FileFailure::PathNotFound},
      {ENAMETOOLONG, FileFailure::PathNotFound}, {ELOOP, FileFailure::PathNotFound},
      {EMFILE, FileFailure::TooManyOpenFiles},   {ENFILE, FileFailure::TooManyOpenFiles},
      {ENOSPC, FileFailure::DiskFull},           {EDQUOT, FileFailure::DiskFull},
      {EFBIG, FileFailure::DiskFull},
      {EROFS, FileFailure::ReadOnlyFileSystem},
      {EAGAIN, FileFailure::NotReady},           {EBUSY, FileFailure::NotReady},
      {EIO, FileFailure::IoError},
      {ENXIO, FileFailure::DeviceNotFound},      {ENODEV, FileFailure::DeviceNotFound},
      {EINVAL, FileFailure::Other},              {EBADF, FileFailure::Other},
      {EOVERFLOW, FileFailure::Other},           {0, FileFailure::Other},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(fileFailureFor(c.errorNumber), c.failure) << "errno " << c.errorNumber;
}

}  // namespace
}  // namespace rr
