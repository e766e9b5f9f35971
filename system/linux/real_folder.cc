#include "posix/real_folder.h"

#include <cstdlib>

namespace rr {

std::optional<std::string> realFolder(const std::string& name) {
  char* const real = ::realpath(name.c_str(), nullptr);
  if (real == nullptr) return std::nullopt;
  std::string path(real);
  std::free(real);  // NOLINT(cppcoreguidelines-no-malloc): realpath() allocates with malloc()
  return path;
}

}  // namespace rr
