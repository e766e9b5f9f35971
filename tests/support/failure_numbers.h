// The error table of the output channels, failure kind by failure kind:
// what the error stop must say for each failure of the file system.
#pragma once

#include "platform/file_failure.h"

namespace rr::test {

struct FailureNumber {
  const char* name;
  FileFailure failure;
  int error;
};

// clang-format off
inline constexpr FailureNumber kFailureNumbers[] = {
    {"AccessDenied",       FileFailure::AccessDenied,       75},
    {"IsFolder",           FileFailure::IsFolder,           75},
    {"PathNotFound",       FileFailure::PathNotFound,       76},
    {"TooManyOpenFiles",   FileFailure::TooManyOpenFiles,   67},
    {"DiskFull",           FileFailure::DiskFull,           61},
    {"ReadOnlyFileSystem", FileFailure::ReadOnlyFileSystem, 70},
    {"NotReady",           FileFailure::NotReady,           71},
    {"IoError",            FileFailure::IoError,            72},
    {"DeviceNotFound",     FileFailure::DeviceNotFound,     53},
    {"Other",              FileFailure::Other,              51},
};
// clang-format on

}  // namespace rr::test
