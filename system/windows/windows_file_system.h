// Files through the wide-character Windows API: one open, read and close
// per roster read (for reading only), one write per appended item. Names
// are the program's bytes widened from UTF-8. A name of a device (see
// device_names.h), one that opens anything but a disk file, or one that
// reaches the disk file of the program's own standard input, output or
// error, is refused as access denied: the report goes to files of its own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/file_system.h"

namespace rr {

class WindowsFileSystem : public FileSystem {
 public:
  // For reading only, sharing the file with readers and writers.
  std::optional<std::size_t> readAt(const std::string& name, std::uint32_t offset,
                                    std::span<std::uint8_t> into) override;
  // The file's identity, for the checks of the file opened, is its volume
  // serial number and file index, so that every spelling of a path, a hard
  // link and a short (8.3) name reach one file.
  std::unique_ptr<OutputFile> createOutputFile(const std::string& name, const OutputRules& rules) override;
  char folderSeparator() const override { return '\\'; }
  std::string_view textLineEnd() const override { return "\r\n"; }
  void enterFolder(const std::string& name) override;
};

// The failure that a GetLastError() value stands for.
FileFailure fileFailureFor(std::uint32_t lastError);

}  // namespace rr
