// A file system in memory that can fail any chosen call: the n-th open of a
// roster read, read, create, look at an open file's identity, emptying,
// write or close, with any failure kind, a write keeping part of its bytes
// first. So every failure of a file runs in-process, as root too, with no
// disk. An ending signal can come at a chosen call too, as the real file
// systems report one. A name can be a link to another file, and the link
// can be switched just before the output file is created, as another
// process could switch it between a look at the name and the open. A
// folder (the text before a name's last slash) can be one of the system's
// own, and a file can be of another kind than a regular one: the output
// file's folder is looked at once, a link followed to the folder it leads
// to, and the rules judge what is seen, as on the real systems.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/file_system.h"

namespace rr::test {

// The later kinds come last, so that a fuzz input keeps its meaning.
enum class FileCall { Open, Read, Create, Write, Close, Look, Empty };
inline constexpr std::size_t kFileCallKinds = 7;

class MemoryFileSystem : public FileSystem {
 public:
  void setFile(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }
  // The file can be read, but not created or emptied.
  void makeReadOnly(const std::string& name) { readOnly_.insert(name); }
  // The file exists but cannot be opened at all, as for lack of access.
  void makeUnreadable(const std::string& name) { unreadable_.insert(name); }
  // `link` reaches the file `target` from now on, for every call.
  void setLink(const std::string& link, const std::string& target) { links_[link] = target; }
  // Names in `folder` ("dev" holds "dev/zero") are in the system's own
  // folder `shownAs` ("/dev").
  void setSystemFolder(const std::string& folder, std::string shownAs) {
    systemFolders_[folder] = std::move(shownAs);
  }
  // The folder `folder` leads to the folder `target` from now on ("a"
  // to "dev": "a/zero" is "dev/zero"), for the output file.
  void setFolderLink(const std::string& folder, const std::string& target) { folderLinks_[folder] = target; }
  // At the next create, once the folder of its name has been looked at,
  // that folder is made to lead to `target`, as another process could
  // switch it between a look at its name and the open.
  void switchFolderAfterLook(const std::string& folder, const std::string& target) {
    folderSwitch_ = std::make_pair(folder, target);
  }
  // The file `name` is of this kind when opened (a device, a terminal ...).
  void setKind(const std::string& name, FileKind kind) { kinds_[name] = kind; }
  // At the next create, just before it opens its name, that name is made a
  // link to `target`, whatever it reached before.
  void switchAtCreate(const std::string& target) { switchTarget_ = target; }
  // The call of this kind with this index (0 is the first) fails with
  // `failure`; a failing write first appends `keptBytes` of its bytes.
  void failAt(FileCall call, int index, FileFailure failure, std::size_t keptBytes = 0);
  // The call of this kind with this index throws RunInterrupted{signal}, as
  // a call that gives way to an ending signal does; a write first appends
  // `keptBytes` of its bytes. A close never waits, so it is never chosen.
  void interruptAt(FileCall call, int index, int signal, std::size_t keptBytes = 0);

  std::optional<std::size_t> readAt(const std::string& name, std::uint32_t offset,
                                    std::span<std::uint8_t> into) override;
  // Opens the file that the name reaches; its path is the name in the
  // folder of setFolder().
  std::unique_ptr<OutputFile> createOutputFile(const std::string& name, const OutputRules& rules) override;
  // Every file is in the one folder, whose names tell letter case apart.
  std::vector<std::string> namesInOtherCase(const std::string& name) override;
  std::string_view textLineEnd() const override { return lineEnd_; }
  char folderSeparator() const override { return separator_; }
  // The line end of text files and the folder separator, as another system has them.
  void setTextLineEnd(std::string lineEnd) { lineEnd_ = std::move(lineEnd); }
  void setFolderSeparator(char separator) { separator_ = separator; }
  // The folder that an output file's path names, as a full path shows it;
  // none by default, the path then the name itself.
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  // There are no folders in memory: entering one fails as a missing one.
  void enterFolder(const std::string& name) override;

  bool exists(const std::string& name) const { return files_.contains(name); }
  std::size_t fileCount() const { return files_.size(); }
  const std::string& contents(const std::string& name) const { return files_.at(name); }
  // Every file by name, the roster among them.
  const std::map<std::string, std::string>& files() const { return files_; }
  // How many calls of a kind were made, the failing one included.
  int calls(FileCall call) const { return counts_[index(call)]; }
  int openOutputFiles() const { return openOutputs_; }
  // Whether the planned failure has been thrown.
  bool failureFired() const { return fired_; }
  // Whether the planned signal has been thrown.
  bool interruptFired() const { return interruptFired_; }
  // Whether the planned switch of a name (or a folder) at a create has been made.
  bool switchFired() const { return switchFired_; }

 private:
  friend class MemoryOutputFile;
  static std::size_t index(FileCall call) { return static_cast<std::size_t>(call); }
  // Counts the call; the planned failure when it is to fail. Throws the
  // planned signal at its call.
  std::optional<FileFailure> nextCallFails(FileCall call);
  void append(const std::string& name, std::string_view bytes);
  void closed();
  // The file that `name` reaches: a link's target, or the name itself.
  std::string reached(const std::string& name) const;
  // The name with its folder as that folder leads now.
  std::string inFolderReached(const std::string& name) const;
  // Where the name's last part is, as a folder opened once shows it.
  OutputPlace placeOf(const std::string& name, bool throughLink) const;

  std::map<std::string, std::string> files_;
  std::set<std::string> readOnly_;
  std::set<std::string> unreadable_;
  std::map<std::string, std::string> links_;
  std::map<std::string, std::string> systemFolders_;
  std::map<std::string, FileKind> kinds_;
  std::map<std::string, std::string> folderLinks_;
  std::optional<std::pair<std::string, std::string>> folderSwitch_;
  std::optional<std::string> switchTarget_;
  std::array<int, kFileCallKinds> counts_{};
  std::optional<FileCall> failingCall_;
  int failingIndex_ = -1;
  FileFailure failure_ = FileFailure::Other;
  std::size_t keptBytes_ = 0;
  std::optional<FileCall> interruptedCall_;
  int interruptedIndex_ = -1;
  int signal_ = 0;
  std::size_t interruptKeptBytes_ = 0;
  std::string lineEnd_ = "\n";
  char separator_ = '/';
  std::string folder_;
  int openOutputs_ = 0;
  bool fired_ = false;
  bool interruptFired_ = false;
  bool switchFired_ = false;
};

}  // namespace rr::test
