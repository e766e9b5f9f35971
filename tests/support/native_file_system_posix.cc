/*
 * Makes the tests' native file system the POSIX one.
 */
#include "support/native_file_system.h"

#include "posix/posix_file_system.h"

namespace rr::test {

std::unique_ptr<FileSystem> makeNativeFileSystem() { return std::make_unique<PosixFileSystem>(); }

}  // namespace rr::test
