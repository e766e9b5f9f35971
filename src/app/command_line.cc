#include "app/command_line.h"

#include <string>
#include <vector>

#include "app/roster_export.h"
#include "app/run_summary.h"
#include "app/version.h"
#include "console/printable_text.h"
#include "failure/run_stop.h"
#include "platform/file_failure.h"
#include "roster/roster_file.h"

namespace rr {
namespace {

constexpr std::string_view kHelp =
    "Usage: roster-report [OPTION]...\n"
    "Walk the pilots of the career roster ROSTER.DAT in the current folder and\n"
    "write a report for each pilot you ask for: the long stats sheet or a\n"
    "one-line table row, to the printer or to a text file. The program asks\n"
    "its questions on the screen; it only reads the roster.\n"
    "\n"
    "  -C, --directory=DIR  run in the folder DIR: its ROSTER.DAT is read, and\n"
    "                       the output file's name is taken from there\n"
    "  -P, --printer=QUEUE  " ROSTER_PRINTER_HELP
    "\n"
    "  -d QUEUE             the same as -P QUEUE\n"
    "  -n COPIES            print COPIES copies of the job (1 to 9999)\n"
    "  -o NAME[=VALUE]      " ROSTER_JOB_OPTION_HELP
    "\n"
    "      --encoding=ENC   write the output file in ENC: cp437 (the default),\n"
    "                       the printer's bytes exactly, or utf-8, text for\n"
    "                       today's editors with this system's line ends\n"
    "      --export=FORMAT  ask nothing and write every pilot, as his stats\n"
    "                       sheet reads, to standard output as data in UTF-8:\n"
    "                       FORMAT csv or json\n"
    "  -h, --help           show this help and exit\n"
    "  -V, --version        show the version and the printing this build has,\n"
    "                       and exit\n"
    "\n"
    "Without --help or --version the run starts at once.\n"
    "The full manual: " ROSTER_MANUAL_REFERENCE "\n";

std::string versionText(std::string_view printing) {
  return "roster-report " + std::string(kProgramVersion) + "\nPrinting: " + std::string(printing) +
         "\n"
         "Copyright (C) 2026 The roster-report team.\n"
         "License MIT: <https://opensource.org/licenses/MIT>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

// Writes an answer to an option, its lines ended as this system ends text
// lines; a text that did not reach standard output is reported on standard
// error, as command-line tools do.
RunOutcome answer(Platform& platform, std::string_view text) {
  const std::string_view lineEnd = platform.files.textLineEnd();
  std::string lines;
  for (const char byte : text) {
    if (byte == '\n') {
      lines += lineEnd;
    } else {
      lines += byte;
    }
  }
  platform.standardOutput.write(lines);
  const std::string failure = platform.standardOutput.failure();
  if (failure.empty()) return {};
  platform.standardError.write("roster-report: write error: " + failure + "\n");
  return {kWriteErrorExitStatus, 0};
}

// A usage error: one line on standard error, in the terminal's character
// set as the closing lines are, exit status 2. Every word the user typed
// passes through printableText: it could drive the terminal.
RunOutcome usageError(Platform& platform, const std::function<TextCharset()>& charset,
                      const std::string& what) {
  writeClosingLine(platform.standardError, "roster-report: " + what + "\n", charset());
  return {kUsageExitStatus, 0};
}

// The folder of the run as the user named it, each -C taken from the one
// before it and an absolute one standing alone: "-C games -C ../empty" is
// "games/../empty".
std::string typedFolder(const std::vector<std::string>& folders, char separator) {
  std::string path;
  for (const std::string& folder : folders) {
    const bool absolute =
        folder.starts_with('/') || folder.starts_with('\\') || (folder.size() >= 2 && folder[1] == ':');
    path = absolute ? folder : pathInFolder(path, folder, separator);
  }
  return path;
}

std::string quoted(std::string_view word) { return "'" + printableText(word) + "'"; }

std::string faultText(const OptionFault& fault, const std::string& detail) {
  const std::string word = quoted(fault.argument);
  std::string text;
  switch (fault.kind) {
    case OptionFault::Kind::UnknownOption: text = "unknown option " + word; break;
    case OptionFault::Kind::MissingFolder: text = "option " + word + " needs the folder to run in"; break;
    case OptionFault::Kind::MissingPrinter: text = "option " + word + " needs the printer's name"; break;
    case OptionFault::Kind::BadCopies:
      text = "option '-n' needs a number of copies from 1 to " + std::to_string(kMostCopies);
      if (!fault.argument.empty()) text += ", not " + word;
      break;
    case OptionFault::Kind::MissingJobOption: text = "option " + word + " needs NAME or NAME=VALUE"; break;
    case OptionFault::Kind::JobOptionNotTaken:
      text = "option -o " + word + " cannot go to the printer: " + printableText(detail);
      break;
    case OptionFault::Kind::MissingEncoding:
      text = "option " + word + " needs an encoding: cp437 or utf-8";
      break;
    case OptionFault::Kind::UnknownEncoding:
      text = "unknown encoding " + word + " for --encoding; choose cp437 or utf-8";
      break;
    case OptionFault::Kind::UnwantedArgument: text = "option " + word + " takes no argument"; break;
    case OptionFault::Kind::MissingFormat: text = "option " + word + " needs a format: csv or json"; break;
    case OptionFault::Kind::UnknownFormat:
      text = "unknown format " + word + " for --export; choose csv or json";
      break;
    case OptionFault::Kind::BesideExport:
      text = "option " + word + " is for the printed reports and does not go with --export";
      break;
    case OptionFault::Kind::Operand:
      text = "unexpected argument " + word +
             "; it works on ROSTER.DAT in the current folder, or in the one given with -C";
      break;
  }
  return text + " (see roster-report --help)";
}

// "papr: the print service at ... does not know this queue (named by -P;
// lpstat -p -d lists the queues)": the words after the name are the system's.
std::string missingPrinterText(const NamedPrinter& printer, const PrinterCheck& check) {
  return printableText(printer.name) + ": " + printableText(check.why) + " (named by " + printer.option +
         "; " + printableText(check.hint) + ")";
}

}  // namespace

RunOutcome runMain(const ProgramOptions& options, Platform& platform, std::string_view printing,
                   const std::function<TextCharset()>& charset) {
  if (options.fault) return usageError(platform, charset, faultText(*options.fault, options.faultDetail));
  if (options.answer == ProgramOptions::Answer::Help) return answer(platform, kHelp);
  if (options.answer == ProgramOptions::Answer::Version) return answer(platform, versionText(printing));
  for (const std::string& folder : options.folders) {
    try {
      platform.files.enterFolder(folder);
    } catch (const FileError& e) {
      const std::string why = e.systemMessage.empty() ? "the folder cannot be entered" : e.systemMessage;
      return usageError(platform, charset,
                        "cannot enter the folder " + quoted(folder) + ": " + printableText(why));
    } catch (const RunInterrupted& interrupted) {
      return {1, interrupted.signal};  // as a run that a signal ended
    }
  }
  const RunRequest request{typedFolder(options.folders, platform.files.folderSeparator()), options.encoding};
  if (options.exportFormat) return runRosterExport(platform, request, *options.exportFormat);
  if (options.printer) {
    // Asked before the first question, so that a mistyped queue costs no answers.
    const PrinterCheck check = platform.printer.checkNamedPrinter();
    if (check.interruptedBy != 0) return {1, check.interruptedBy};
    if (check.missing) return usageError(platform, charset, missingPrinterText(*options.printer, check));
  }
  return runRosterReport(platform, request);
}

// The system is asked for the character set only when a line goes to
// standard error: a run that ends quietly never needs it.
int runProgram(const ProgramOptions& options, System& system) {
  const auto charset = [&system] { return system.textCharset(); };
  const RunOutcome outcome = runMain(options, system.platform(), system.printing(), charset);
  system.restore();
  const bool toTerminal = system.standardErrorIsTerminal();
  if (writesClosingLines(outcome, toTerminal)) {
    writeClosingLines(outcome, system.platform().standardError, toTerminal, charset());
  }
  // After its closing line, a run that a signal ended ends by that signal.
  if (outcome.signal != 0) system.endBySignal(outcome.signal);
  return outcome.exitStatus;
}

}  // namespace rr
