// main()'s arguments come in the ANSI code page; the program holds names in
// UTF-8, as the file system widens them, so that -C reaches a folder whose
// name goes beyond ASCII.
// "/?" asks for the help, as Windows programs answer it. An option of -o
// that the spooler's job settings cannot take is a usage error here, so
// that the run does not start on printing that would drop it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_options.h"
#include "windows/spooler_job_settings.h"
#include "windows/wide_text.h"

namespace rr {

ProgramOptions parseProgramOptions(int argc, char** argv) {
  std::vector<std::string> words;
  words.reserve(argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
  bool options = true;  // before "--", after which every word is an operand
  for (int i = 1; i < argc; ++i) {
    std::string word = utf8FromAnsiCodePage(argv[i]);
    if (word == "--") options = false;
    words.push_back(options && word == "/?" ? "--help" : std::move(word));
  }
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  ProgramOptions parsed = parseProgramOptions(arguments);
  if (parsed.fault || parsed.answer != ProgramOptions::Answer::None) return parsed;
  if (std::string refused = spoolerJobSettings(parsed.job).refused; !refused.empty()) {
    parsed.fault = OptionFault{OptionFault::Kind::JobOptionNotTaken, std::move(refused)};
    parsed.faultDetail = kSpoolerJobOptions;
  }
  return parsed;
}

}  // namespace rr
