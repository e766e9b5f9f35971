/*
 * Makes the tests' native file system the Windows one.
 */
#include "support/native_file_system.h"

#include "windows/windows_file_system.h"

namespace rr::test {

std::unique_ptr<FileSystem> makeNativeFileSystem() { return std::make_unique<WindowsFileSystem>(); }

}  // namespace rr::test
