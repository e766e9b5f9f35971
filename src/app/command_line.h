// The program's options: none, or -C DIR (--directory), --encoding=ENC,
// -P QUEUE (--printer, -d), -n COPIES and -o NAME[=VALUE] for a run, or
// --export=FORMAT for the roster as data; --help (-h) and --version (-V) answer
// and end without touching any file. The system's parser has read them
// (platform/program_options.h) and the system took the printer's name; the
// words of every answer and usage error are the program's own, here.
#pragma once

#include <functional>
#include <string_view>

#include "app/program_flow.h"
#include "platform/platform.h"
#include "platform/program_options.h"
#include "platform/system.h"
#include "platform/text_charset.h"

namespace rr {

inline constexpr int kUsageExitStatus = 2;
// The exit status when --help or --version could not write its text.
inline constexpr int kWriteErrorExitStatus = 1;

// Answers an option, or enters each folder of -C in turn and runs there;
// a folder that cannot be entered is a usage error naming it, and so is a
// printer named by -P that the system says it does not have.
// `printing` says which printers this build can use, for --version;
// `charset` tells the one standard error shows a usage error in, asked
// only when there is one.
RunOutcome runMain(const ProgramOptions& options, Platform& platform, std::string_view printing,
                   const std::function<TextCharset()>& charset);
inline RunOutcome runMain(const ProgramOptions& options, Platform& platform, std::string_view printing,
                          TextCharset charset = TextCharset::Utf8) {
  return runMain(options, platform, printing, [charset] { return charset; });
}

// What main() does on a system: it runs the program on its options, then
// ends by the signal that interrupted the run, or returns its exit status.
int runProgram(const ProgramOptions& options, System& system);

}  // namespace rr
