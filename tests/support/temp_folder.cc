#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <stdexcept>

namespace rr::test {

namespace {

constexpr int kNameTries = 100;

// A folder of a new random name under the system's temporary folder; made
// with create_directory, which fails when the name is taken.
std::string makeFreshFolder() {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int i = 0; i < kNameTries; ++i) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("roster-test-" + std::to_string(random() % 1000000000U));
    if (std::filesystem::create_directory(path)) return path.generic_string();
  }
  throw std::runtime_error("no fresh temporary folder");
}

}  // namespace

TempFolder::TempFolder() : path_(makeFreshFolder()), previous_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream file(path_ + "/" + name, std::ios::binary | std::ios::trunc);
  file << bytes;
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream file(path_ + "/" + name, std::ios::binary);
  // Through a string stream: GCC 12 at -O3 sees a null dereference in
  // std::istreambuf_iterator that cannot happen.
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool TempFolder::exists(const std::string& name) const { return std::filesystem::exists(path_ + "/" + name); }

}  // namespace rr::test
