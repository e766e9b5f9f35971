// main()'s arguments as the program holds every name: bytes, as given.
#include <string_view>
#include <vector>

#include "platform/program_options.h"

namespace rr {

ProgramOptions parseProgramOptions(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argc > 0 ? argv + 1 : argv, argv + argc);
  return parseProgramOptions(arguments);
}

}  // namespace rr
