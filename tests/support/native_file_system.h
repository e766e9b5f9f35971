// The file system of the system that the tests run on, as the program uses
// it: the in-process runs read real rosters and write real files.
#pragma once

#include <memory>

#include "platform/file_system.h"

namespace rr::test {

std::unique_ptr<FileSystem> makeNativeFileSystem();

}  // namespace rr::test
