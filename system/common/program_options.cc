// Reads the program's options through the C library's getopt_long, which
// glibc and MinGW-w64 both have, so that every system reads a command line alike.
// The parser prints nothing (opterr = 0): the core words every usage error.
// It reads the words in their order ("-" first in the option string), so
// that no environment variable (POSIXLY_CORRECT) changes the result.
#include <getopt.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/program_options.h"

namespace rr {
namespace {

constexpr char kShortOptions[] = "-hVC:P:d:n:o:";
constexpr int kOperand = 1;  // what getopt_long returns for a word that is no option

// The long options answer with values of their own, above every character,
// so that a fault tells the long form from the short one. A start of a name
// names one option or none: "--e" could be --encoding or --export, and is
// none.
enum LongOption : int {
  kLongHelp = 0x100,
  kLongVersion,
  kLongDirectory,
  kLongEncoding,
  kLongPrinter,
  kLongExport
};

const option kLongOptions[] = {
    {"help", no_argument, nullptr, kLongHelp},
    {"version", no_argument, nullptr, kLongVersion},
    {"directory", required_argument, nullptr, kLongDirectory},
    {"printer", required_argument, nullptr, kLongPrinter},
    {"encoding", required_argument, nullptr, kLongEncoding},
    {"export", required_argument, nullptr, kLongExport},
    {nullptr, 0, nullptr, 0},
};

// What getopt_long's '?' stands for: `optionCode` is its optopt, `word`
// the word it took last.
OptionFault faultFor(int optionCode, const std::string& word) {
  switch (optionCode) {
    case 0: return {OptionFault::Kind::UnknownOption, word};  // a long option that names none
    case 'C': return {OptionFault::Kind::MissingFolder, "-C"};
    case kLongDirectory: return {OptionFault::Kind::MissingFolder, "--directory"};
    case 'P': return {OptionFault::Kind::MissingPrinter, "-P"};
    case 'd': return {OptionFault::Kind::MissingPrinter, "-d"};
    case 'n': return {OptionFault::Kind::BadCopies, ""};
    case 'o': return {OptionFault::Kind::MissingJobOption, "-o"};
    case kLongPrinter: return {OptionFault::Kind::MissingPrinter, "--printer"};
    case kLongEncoding: return {OptionFault::Kind::MissingEncoding, "--encoding"};
    case kLongExport: return {OptionFault::Kind::MissingFormat, "--export"};
    case kLongHelp: return {OptionFault::Kind::UnwantedArgument, "--help"};
    case kLongVersion: return {OptionFault::Kind::UnwantedArgument, "--version"};
    default: return {OptionFault::Kind::UnknownOption, std::string("-") + static_cast<char>(optionCode)};
  }
}

std::size_t wordAt(int index) { return static_cast<std::size_t>(index); }

// The encoding that `word` names, in any letter case of its ASCII letters.
std::optional<FileEncoding> encodingNamed(std::string_view word) {
  if (sameNameButForCase(word, "cp437")) return FileEncoding::CodePage;
  if (sameNameButForCase(word, "utf-8")) return FileEncoding::Utf8;
  return std::nullopt;
}

std::optional<ExportFormat> formatNamed(std::string_view word) {
  if (sameNameButForCase(word, "csv")) return ExportFormat::Csv;
  if (sameNameButForCase(word, "json")) return ExportFormat::Json;
  return std::nullopt;
}

// The options that shape the printed or filed reports. The export writes
// the roster as UTF-8 data on standard output, so none of them goes with
// --export: a printing option joins this list.
constexpr int kPrintingOptions[] = {'P', 'd', 'n', 'o', kLongPrinter, kLongEncoding};

bool isPrintingOption(int got) {
  for (const int option : kPrintingOptions) {
    if (option == got) return true;
  }
  return false;
}

// An option by its own name: "-P", "--printer".
std::string optionName(int got) {
  for (const option& longOption : kLongOptions) {
    if (longOption.name && longOption.val == got) return std::string("--") + longOption.name;
  }
  return std::string("-") + static_cast<char>(got);
}

// The whole command line read: a printing option beside --export is a fault.
ProgramOptions refuseBesideExport(ProgramOptions options) {
  if (options.exportFormat && options.printingOption)
    options.fault = OptionFault{OptionFault::Kind::BesideExport, *options.printingOption};
  return options;
}

// The number of copies that `word` asks for: digits alone, from 1 to
// kMostCopies; 0 for anything else. Leading zeros are kept apart from the
// count so that no word of any length overflows it.
int copiesIn(std::string_view word) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  word.remove_prefix(std::min(word.find_first_not_of('0'), word.size()));
  if (word.size() > 4) return 0;
  int copies = 0;
  for (const char digit : word) copies = copies * 10 + (digit - '0');
  return copies <= kMostCopies ? copies : 0;
}

}  // namespace

ProgramOptions parseProgramOptions(std::span<const std::string_view> arguments) {
  // getopt_long may reorder the argv it takes, so it gets copies of the words.
  std::vector<std::string> words{"roster-report"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(words.size());

  ProgramOptions options;
  opterr = 0;
  optind = 0;  // a fresh scan, also after an earlier one
  for (;;) {
    optopt = 0;
    const int got = getopt_long(argc, argv.data(), kShortOptions, kLongOptions, nullptr);
    if (isPrintingOption(got) && !options.printingOption) options.printingOption = optionName(got);
    switch (got) {
      case -1:
        // "--" ends the options; a word after it is an operand.
        if (optind < argc) options.fault = OptionFault{OptionFault::Kind::Operand, argv[wordAt(optind)]};
        return refuseBesideExport(std::move(options));
      case kOperand: options.fault = OptionFault{OptionFault::Kind::Operand, optarg}; return options;
      case 'h':
      case kLongHelp: options.answer = ProgramOptions::Answer::Help; return options;
      case 'V':
      case kLongVersion: options.answer = ProgramOptions::Answer::Version; return options;
      case 'C':
      case kLongDirectory: options.folders.emplace_back(optarg); break;
      case 'P':
      case 'd':
      case kLongPrinter: {
        const char* option = got == 'P' ? "-P" : got == 'd' ? "-d" : "--printer";
        // An empty name names no printer: as a missing one, not a printer to look for.
        if (*optarg == '\0') {
          options.fault = OptionFault{OptionFault::Kind::MissingPrinter, option};
          return options;
        }
        options.printer = NamedPrinter{optarg, option};
        break;
      }
      case 'n':
        options.job.copies = copiesIn(optarg);
        if (options.job.copies == 0) {
          options.fault = OptionFault{OptionFault::Kind::BadCopies, optarg};
          return options;
        }
        break;
      case 'o':
        if (*optarg == '\0') {
          options.fault = OptionFault{OptionFault::Kind::MissingJobOption, "-o"};
          return options;
        }
        options.job.options.emplace_back(optarg);
        break;
      case kLongEncoding:
        if (const std::optional<FileEncoding> encoding = encodingNamed(optarg)) {
          options.encoding = *encoding;
          break;
        }
        options.fault = OptionFault{OptionFault::Kind::UnknownEncoding, optarg};
        return options;
      case kLongExport:
        if (const std::optional<ExportFormat> format = formatNamed(optarg)) {
          options.exportFormat = *format;
          break;
        }
        options.fault = OptionFault{OptionFault::Kind::UnknownFormat, optarg};
        return options;
      default: options.fault = faultFor(optopt, argv[wordAt(optind - 1)]); return options;
    }
  }
}

}  // namespace rr
