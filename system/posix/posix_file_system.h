// Files through POSIX calls: one open, read and close per roster read (for
// reading only), one write per appended item. The output file is never a
// terminal nor one of the program's own standard streams.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "posix/file_failures.h"
#include "posix/own_streams.h"

namespace rr {

class PosixFileSystem : public FileSystem {
 public:
  // `ownStreams`: the program's standard streams, which the output file
  // must not be; by default descriptors 0, 1 and 2 as they are now.
  explicit PosixFileSystem(OwnStreams ownStreams = OwnStreams{}) : ownStreams_(std::move(ownStreams)) {}

  std::optional<std::size_t> readAt(const std::string& name, std::uint32_t offset,
                                    std::span<std::uint8_t> into) override;
  // The folder is opened once, judged by `rules` from the folder itself, and
  // the file opened in it with openat(); a relative name works at any depth.
  std::unique_ptr<OutputFile> createOutputFile(const std::string& name, const OutputRules& rules) override;
  // Read from the current folder's entries; none when it cannot be read.
  std::vector<std::string> namesInOtherCase(const std::string& name) override;
  void enterFolder(const std::string& name) override;

 private:
  // The file opened as `fd` (-1 when the open failed with `error`), shown as
  // `path`, looked at once and judged by `rules`.
  std::unique_ptr<OutputFile> examined(int fd, int error, const std::string& path, const OutputPlace& place,
                                       const OutputRules& rules);

  OwnStreams ownStreams_;
};

}  // namespace rr
