// main()'s arguments come in the ANSI code page; the program holds names in
// UTF-8, as the file system widens them, so that -C reaches a folder whose
// name goes beyond ASCII.
#include <string>
#include <string_view>
#include <vector>

#include "platform/program_options.h"
#include "windows/wide_text.h"

namespace rr {

ProgramOptions parseProgramOptions(int argc, char** argv) {
  std::vector<std::string> words;
  words.reserve(argc > 1 ? static_cast<std::size_t>(argc - 1) : 0);
  for (int i = 1; i < argc; ++i) words.push_back(utf8FromAnsiCodePage(argv[i]));
  const std::vector<std::string_view> arguments(words.begin(), words.end());
  return parseProgramOptions(arguments);
}

}  // namespace rr
