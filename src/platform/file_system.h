// Files as the program needs them: reads of the roster and one output file.
// Every call throws FileError on failure, and RunInterrupted when an ending
// signal has come: a call that waits (an open or a write on a FIFO or a
// pipe) gives way to it, so the run ends by the signal.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_failure.h"

namespace rr {

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Appends the bytes; they are in the file when this returns.
  virtual void append(std::string_view bytes) = 0;
  virtual void close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens `name` for reading only, reads up to into.size() bytes from
  // `offset`, closes it again. Returns how many bytes were read (fewer at
  // the end of the file), or nothing when there is no file of that name:
  // a missing file is told apart, never created.
  virtual std::optional<std::size_t> readAt(const std::string& name, std::uint32_t offset,
                                            std::span<std::uint8_t> into) = 0;
  // Creates `name` for writing, emptying an existing file.
  virtual std::unique_ptr<OutputFile> createOutputFile(const std::string& name) = 0;
  // True when both names reach one and the same existing file.
  virtual bool sameFile(const std::string& a, const std::string& b) = 0;
  // The full path of `name` as the user would look for it, for the message
  // at the end of the run; the name itself when it cannot be told.
  virtual std::string fullPath(const std::string& name) const { return name; }
  // The names of the files in the current folder that spell `name` in
  // other letter case (roster.dat, Roster.Dat for ROSTER.DAT), sorted;
  // `name` itself is not among them. None on a file system that ignores
  // letter case, as Windows does: there `name` reaches such a file itself.
  virtual std::vector<std::string> namesInOtherCase(const std::string& /*name*/) { return {}; }
  // What this system's users put between a folder and a name: a slash, or
  // a backslash on Windows.
  virtual char folderSeparator() const { return '/'; }
  // How a line of a text file ends on this system: LF, or CR LF on Windows.
  virtual std::string_view textLineEnd() const { return "\n"; }
  // Makes the folder `name` the one that every relative name is taken from
  // for the rest of the process (-C DIR); throws FileError when it cannot.
  virtual void enterFolder(const std::string& name) = 0;
};

// Whether two names are the same but for the letter case of a to z, as
// a file system that ignores letter case compares them.
inline bool sameNameButForCase(std::string_view a, std::string_view b) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return std::ranges::equal(a, b, {}, upper, upper);
}

}  // namespace rr
