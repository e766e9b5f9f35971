// The program's arguments as the system's option parser reads them, by the
// usual rules of long options: short options in one word (-hV), a long
// option by any start of its name (--hel), an option's argument
// in the same word or the next (-CDIR, -C DIR, --directory=DIR,
// --directory DIR, -P QUEUE, --printer=QUEUE, -d QUEUE, -n 2, -o media=A4),
// and "--" ending the options. The parser is the C
// library's, so it lives with the systems; the core gets what it found.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_encoding.h"

namespace rr {

// The first argument that is no option of the program, as it was typed.
struct OptionFault {
  enum class Kind {
    UnknownOption,      // "-x", "--colour"
    MissingFolder,      // "-C" or "--directory" with nothing after it
    MissingPrinter,     // "-P", "-d" or "--printer" with nothing, or an empty name, after it
    BadCopies,          // "-n" with nothing, or other than a whole number from 1 to kMostCopies, after it
    MissingJobOption,   // "-o" with nothing, or an empty word, after it
    JobOptionNotTaken,  // "-o page-ranges=1" where the system's printing cannot take it
    MissingEncoding,    // "--encoding" with nothing after it
    UnknownEncoding,    // "--encoding=latin1": the argument names no encoding the program writes
    UnwantedArgument,   // "--help=x": the option takes none
    MissingFormat,      // "--export" with nothing after it
    UnknownFormat,      // "--export=xml": the argument names no format the export writes
    BesideExport,       // "--export=csv -P office": the option's name, as in "-P" or "--printer"
    Operand,            // "ROSTER.DAT": the program takes no file names
  };
  Kind kind;
  // The word as typed for an unknown option and an operand; the encoding
  // as typed for an unknown encoding and for -n; the option's word for an
  // option the printing cannot take; otherwise the option by its own name
  // ("--directory" for "--dir=").
  std::string argument;
};

// The most copies that -n asks for: the print service's own limit unless
// its administrator set another.
inline constexpr int kMostCopies = 9999;

// The printer that -P, -d or --printer names for the run, over every default.
struct NamedPrinter {
  std::string name;
  std::string option;  // "-P", "-d" or "--printer", as typed, for the words of an error
};

// What the command line asks of the print job, as lp takes it: -n COPIES
// and each -o NAME[=VALUE] in its order. The system hands them to the job
// as its printing takes them.
struct JobSettings {
  int copies = 0;                    // the last -n; 0 when none was given
  std::vector<std::string> options;  // each -o's word as typed

  bool empty() const { return copies == 0 && options.empty(); }
};

// What --export writes the roster as.
enum class ExportFormat { Csv, Json };

struct ProgramOptions {
  enum class Answer { None, Help, Version };
  // The first of --help and --version; the arguments after it are not read.
  Answer answer = Answer::None;
  // Each -C DIR in turn, each entered from the one before, as make does.
  std::vector<std::string> folders;
  // The last -P QUEUE or -d QUEUE: the print service's queue, or the Windows spooler's
  // printer by its name. It matters only when the run prints.
  std::optional<NamedPrinter> printer;
  // -n and -o: they matter only when the run prints.
  JobSettings job;
  // --encoding=cp437 (the default) or utf-8, in any letter case; the last one given.
  FileEncoding encoding = FileEncoding::CodePage;
  // --export=csv or json, in any letter case; the last one given. The run
  // then writes the roster as data on standard output and asks nothing.
  std::optional<ExportFormat> exportFormat;
  // The first option given that shapes the printed or filed reports ("-P",
  // "-n", "-o", "--encoding"), by its name: none of them goes with --export.
  std::optional<std::string> printingOption;
  // The first argument that is no option; the arguments after it are not read.
  std::optional<OptionFault> fault;
  // For an option the printing cannot take: the system's words for what it takes.
  std::string faultDetail;
};

// Reads the arguments that follow the program's name, in their order.
ProgramOptions parseProgramOptions(std::span<const std::string_view> arguments);
// The same for main()'s arguments, argv[0] the program's name, each word
// taken as the system gives it and held in the program's own text (UTF-8
// beyond ASCII on Windows).
ProgramOptions parseProgramOptions(int argc, char** argv);

}  // namespace rr
