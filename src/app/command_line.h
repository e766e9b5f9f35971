// The program's arguments: none for a run; --help (-h) and --version (-V)
// answer and end without touching any file.
#pragma once

#include <span>
#include <string_view>

#include "app/program_flow.h"
#include "platform/platform.h"

namespace rr {

inline constexpr int kUsageExitStatus = 2;
// The exit status when --help or --version could not write its text.
inline constexpr int kWriteErrorExitStatus = 1;

// `printing` says which printers this build can use, for --version.
RunOutcome runMain(std::span<const std::string_view> arguments, Platform& platform,
                   std::string_view printing);

}  // namespace rr
