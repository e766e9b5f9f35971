// The program's arguments as the system's option parser reads them, by the
// usual rules of long options: short options in one word (-hV), a long
// option by any start of its name (--hel), an option's argument
// in the same word or the next (-CDIR, -C DIR, --directory=DIR,
// --directory DIR, -P QUEUE, --printer=QUEUE), and "--" ending the options. The parser is the C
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
    UnknownOption,     // "-x", "--colour"
    MissingFolder,     // "-C" or "--directory" with nothing after it
    MissingPrinter,    // "-P" or "--printer" with nothing, or an empty name, after it
    MissingEncoding,   // "--encoding" with nothing after it
    UnknownEncoding,   // "--encoding=latin1": the argument names no encoding the program writes
    UnwantedArgument,  // "--help=x": the option takes none
    MissingFormat,     // "--export" with nothing after it
    UnknownFormat,     // "--export=xml": the argument names no format the export writes
    BesideExport,      // "--export=csv -P office": the option's name, as in "-P" or "--printer"
    Operand,           // "ROSTER.DAT": the program takes no file names
  };
  Kind kind;
  // The word as typed for an unknown option and an operand; the encoding
  // as typed for an unknown encoding; otherwise the option by its own name
  // ("--directory" for "--dir=").
  std::string argument;
};

// The printer that -P or --printer names for the run, over every default.
struct NamedPrinter {
  std::string name;
  std::string option;  // "-P" or "--printer", as typed, for the words of an error
};

// What --export writes the roster as.
enum class ExportFormat { Csv, Json };

struct ProgramOptions {
  enum class Answer { None, Help, Version };
  // The first of --help and --version; the arguments after it are not read.
  Answer answer = Answer::None;
  // Each -C DIR in turn, each entered from the one before, as make does.
  std::vector<std::string> folders;
  // The last -P QUEUE: the print service's queue, or the Windows spooler's
  // printer by its name. It matters only when the run prints.
  std::optional<NamedPrinter> printer;
  // --encoding=cp437 (the default) or utf-8, in any letter case; the last one given.
  FileEncoding encoding = FileEncoding::CodePage;
  // --export=csv or json, in any letter case; the last one given. The run
  // then writes the roster as data on standard output and asks nothing.
  std::optional<ExportFormat> exportFormat;
  // The first option given that shapes the printed or filed reports ("-P",
  // "--encoding"), by its name: none of them goes with --export.
  std::optional<std::string> printingOption;
  // The first argument that is no option; the arguments after it are not read.
  std::optional<OptionFault> fault;
};

// Reads the arguments that follow the program's name, in their order.
ProgramOptions parseProgramOptions(std::span<const std::string_view> arguments);
// The same for main()'s arguments, argv[0] the program's name, each word
// taken as the system gives it and held in the program's own text (UTF-8
// beyond ASCII on Windows).
ProgramOptions parseProgramOptions(int argc, char** argv);

}  // namespace rr
