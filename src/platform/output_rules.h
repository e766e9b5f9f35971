// What the file system tells of an output file while it opens one, and the
// rules that judge it. The file system only looks (at the folder opened
// once, then at the file opened in it) and asks the rules; what a report
// may be written to is decided by the rules alone.
#pragma once

#include <string>
#include <string_view>

namespace rr {

class OutputFile;

// The folder that the name's last part is in, as it was opened (a link as
// the last part followed to the folder it leads to), before anything is
// made there.
struct OutputPlace {
  // One of the system's own folders ("/dev", "/proc", "/sys") that the
  // folder is or lies in; empty when it is none of them.
  std::string systemFolder;
  // Whether a link as the name's last part led there.
  bool throughLink = false;
  // Whether the folder is the current one, where the roster is read.
  bool currentFolder = false;
  // The last part as it is named in that folder.
  std::string lastPart;
};

// What the file opened is, from one look at it.
enum class FileKind { Regular, Fifo, NullDevice, Terminal, Device };

struct OpenedLook {
  FileKind kind = FileKind::Regular;
  // "standard output" when the file is one of the program's own standard
  // streams; empty otherwise.
  std::string_view ownStream;
};

class OutputRules {
 public:
  virtual ~OutputRules() = default;
  // Throws FileError when no file may be opened or made in `place`.
  virtual void admitPlace(const OutputPlace& place) const = 0;
  // Whether a file missing in `place` may be made there: else it is only
  // opened, and a missing one refused by admitMissing.
  virtual bool mayMake(const OutputPlace& place) const = 0;
  // Throws FileError for a file missing in a place where none is made.
  virtual void admitMissing(const OutputPlace& place) const = 0;
  // Throws FileError when a report must not go into a file in `place` that
  // `look` found so (a terminal, a stream, a device): a look at a name
  // before its open, where the open itself would fail for a stream's file.
  virtual void admitLook(const OutputPlace& place, const OpenedLook& look) const = 0;
  // Throws FileError when a report must not go into the file `opened` in
  // `place`, as `look` found it; nothing of it is emptied or written yet.
  // The rules may ask the file more (whether it is a given file).
  virtual void admitFile(const OutputPlace& place, const OpenedLook& look, OutputFile& opened) const = 0;
};

}  // namespace rr
