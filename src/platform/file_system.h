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
#include "platform/output_rules.h"

namespace rr {

class OutputFile {
 public:
  virtual ~OutputFile() = default;
  // Whether this open file is the file that `name` reaches now, told by the
  // file itself (its device and inode, or its volume and file id) and not by
  // the names, which can change between a look and the open: false when
  // `name` reaches no file. Throws FileError when it cannot be told.
  virtual bool isFile(const std::string& name) = 0;
  // Empties the file, which is opened as it was, so that a file refused
  // loses nothing; a FIFO or a device has nothing to empty.
  virtual void empty() = 0;
  // Appends the bytes; they are in the file when this returns.
  virtual void append(std::string_view bytes) = 0;
  // Appends the report's own line end or form feed, which a file that
  // writes text of its own (UTF-8) tells apart from a name's bytes.
  virtual void appendLayout(std::string_view bytes) { append(bytes); }
  virtual void close() = 0;
  // The file's full path, its folder as the system resolved it for the
  // open, for the message at the end of the run.
  virtual std::string path() const = 0;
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
  // Opens `name` for writing, creating it when it is missing and keeping
  // what an existing file holds: the caller empties it once it knows that
  // the file may be emptied. The folder of the last part is opened once and
  // the file opened in it; `rules` judge that folder before anything is
  // made there and the file opened before it is handed back, and throw
  // when a report must not go there.
  virtual std::unique_ptr<OutputFile> createOutputFile(const std::string& name, const OutputRules& rules) = 0;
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
