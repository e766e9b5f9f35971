#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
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

// Read through the stream buffer rather than its iterators, which GCC 12
// takes for a possible null dereference when it optimises.
std::string fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  if (file) bytes << file.rdbuf();
  return bytes.str();
}

std::string TempFolder::read(const std::string& name) const { return fileBytes(path_ + "/" + name); }

bool TempFolder::exists(const std::string& name) const { return std::filesystem::exists(path_ + "/" + name); }

}  // namespace rr::test
