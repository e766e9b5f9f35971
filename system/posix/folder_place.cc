#include "posix/folder_place.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>
#include <string>

namespace rr {
namespace {

constexpr std::array<std::string_view, 3> kSystemFolders = {"/dev", "/proc", "/sys"};

// Each system folder's identity, looked up at the first need; a folder
// the system does not have is none.
struct FolderIdentity {
  dev_t device;
  ino_t inode;
};

const std::array<std::optional<FolderIdentity>, 3>& systemFolderIdentities() {
  static const std::array<std::optional<FolderIdentity>, 3> identities = [] {
    std::array<std::optional<FolderIdentity>, 3> found;
    for (std::size_t i = 0; i < kSystemFolders.size(); ++i) {
      struct stat look {};
      if (::stat(kSystemFolders[i].data(), &look) == 0) found[i] = FolderIdentity{look.st_dev, look.st_ino};
    }
    return found;
  }();
  return identities;
}

std::string_view systemFolderIs(const struct stat& look) {
  const auto& identities = systemFolderIdentities();
  for (std::size_t i = 0; i < identities.size(); ++i) {
    if (identities[i] && identities[i]->device == look.st_dev && identities[i]->inode == look.st_ino)
      return kSystemFolders[i];
  }
  return {};
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

// Each step opens the folder above the last one, so that the walk goes on
// at any depth; a folder above that cannot be opened (one that may be
// passed but not read) is looked at through `..` from the last one opened.
bool systemFolderOf(int folder, const struct stat& look, std::string_view& systemFolder, OpenFolder open) {
  systemFolder = systemFolderIs(look);
  Descriptor opened;
  int from = folder;
  std::string up = "..";
  struct stat below = look;
  while (systemFolder.empty()) {
    struct stat above {};
    Descriptor next(open(from, up.c_str()));
    if (next.get() >= 0) {
      if (::fstat(next.get(), &above) != 0) return false;
      opened = std::move(next);
      from = opened.get();
      up = "..";
    } else if (errno == EACCES) {
      if (::fstatat(from, up.c_str(), &above, 0) != 0) return false;
      up += "/..";
    } else {
      return false;
    }
    if (above.st_dev == below.st_dev && above.st_ino == below.st_ino) return true;  // the root
    systemFolder = systemFolderIs(above);
    below = above;
  }
  return true;
}

std::string_view systemFolderNamed(std::string_view path) {
  for (const std::string_view folder : kSystemFolders) {
    if (path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/'))
      return folder;
  }
  return {};
}

}  // namespace rr
