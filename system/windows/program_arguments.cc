// main()'s arguments come in the ANSI code page; the program holds names in
// UTF-8, as the file system widens them, so that -C reaches a folder whose
// name goes beyond ASCII.
// "/?" asks for the help, as Windows programs answer it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_options.h"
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
  return parseProgramOptions(arguments);
}

}  // namespace rr
