// Files through POSIX calls: one open, read and close per roster read (for
// reading only), one write per appended item.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace rr {

class PosixFileSystem : public FileSystem {
 public:
  std::optional<std::size_t> readAt(const std::string& name, std::uint32_t offset,
                                    std::span<std::uint8_t> into) override;
  std::unique_ptr<OutputFile> createOutputFile(const std::string& name) override;
  bool sameFile(const std::string& a, const std::string& b) override;
  std::string fullPath(const std::string& name) const override;
  void enterFolder(const std::string& name) override;
};

// The failure that an errno value stands for.
FileFailure fileFailureFor(int errorNumber);

}  // namespace rr
