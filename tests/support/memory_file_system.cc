/*
 * Plays a file system out of maps from names to bytes, kinds and links, and lets a test stop it at
 * a chosen call. Reads, creates, looks, emptyings, writes and closes go through nextCallFails(),
 * which counts the call and either throws the signal or hands back a failure for the caller to
 * throw. createOutputFile() settles the folder, then a link, and asks the rules at each stage. The
 * MemoryOutputFile it returns works on the maps through a reference, so the file system must
 * outlive it.
 */
#include "support/memory_file_system.h"

#include <algorithm>

#include "failure/run_stop.h"

namespace rr::test {

// Opened under the full path `path`, it holds the file `file` that the
// name reached then.
class MemoryOutputFile : public OutputFile {
 public:
  MemoryOutputFile(MemoryFileSystem& files, std::string path, std::string file)
      : files_(files), path_(std::move(path)), file_(std::move(file)) {}
  // Gives back a file still open, as when an exception unwinds, without counting a Close call, so
  // no planned failure is thrown from here.
  ~MemoryOutputFile() override {
    if (open_) files_.closed();
  }

  bool isFile(const std::string& name) override {
    if (const auto failure = files_.nextCallFails(FileCall::Look)) throw FileError{*failure};
    // Links are followed as they stand now, so a name switched to another file since the open
    // gives false.
    const std::string other = files_.reached(name);
    return other == file_ && files_.exists(other);
  }

  void empty() override {
    if (const auto failure = files_.nextCallFails(FileCall::Empty)) throw FileError{*failure};
    files_.files_[file_].clear();
  }

  void append(std::string_view bytes) override { files_.append(file_, bytes); }
  std::string path() const override { return path_; }

  void close() override {
    if (!open_) return;
    // Marked closed and counted before a failure can be thrown, so a failed close still releases
    // the file and the destructor does not count it again.
    open_ = false;
    files_.closed();
    if (const auto failure = files_.nextCallFails(FileCall::Close)) throw FileError{*failure};
  }

 private:
  MemoryFileSystem& files_;
  std::string path_;
  std::string file_;
  bool open_ = true;
};

void MemoryFileSystem::failAt(FileCall call, int index, FileFailure failure, std::size_t keptBytes) {
  failingCall_ = call;
  failingIndex_ = index;
  failure_ = failure;
  keptBytes_ = keptBytes;
}

void MemoryFileSystem::interruptAt(FileCall call, int index, int signal, std::size_t keptBytes) {
  interruptedCall_ = call;
  interruptedIndex_ = index;
  signal_ = signal;
  interruptKeptBytes_ = keptBytes;
}

std::optional<FileFailure> MemoryFileSystem::nextCallFails(FileCall call) {
  const int number = counts_[index(call)]++;
  // The signal is tested first: when both plans choose the same call, it is thrown and fired_
  // stays false.
  if (interruptedCall_ == call && interruptedIndex_ == number) {
    interruptFired_ = true;
    throw RunInterrupted{signal_};
  }
  if (failingCall_ != call || failingIndex_ != number) return std::nullopt;
  fired_ = true;
  return failure_;
}

std::optional<std::size_t> MemoryFileSystem::readAt(const std::string& name, std::uint32_t offset,
                                                    std::span<std::uint8_t> into) {
  if (const auto failure = nextCallFails(FileCall::Open)) throw FileError{*failure};
  if (unreadable_.contains(name)) throw FileError{FileFailure::AccessDenied};
  const auto file = files_.find(reached(name));
  // A missing file is no error; it has used up an Open call but no Read call.
  if (file == files_.end()) return std::nullopt;
  const std::string& bytes = file->second;
  if (const auto failure = nextCallFails(FileCall::Read)) throw FileError{*failure};
  // An offset past the end is pulled back to it. Of 10 bytes, offset 8 with room for 4 copies 2,
  // and offset 12 copies none.
  const std::size_t start = std::min<std::size_t>(offset, bytes.size());
  const std::size_t count = std::min(into.size(), bytes.size() - start);
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), count, into.begin());
  return count;
}

std::unique_ptr<OutputFile> MemoryFileSystem::createOutputFile(const std::string& name,
                                                               const OutputRules& rules) {
  // Made before the call is counted, so the switch happens even when this create is planned to
  // fail.
  if (switchTarget_) {
    links_[name] = *switchTarget_;
    switchTarget_.reset();
    switchFired_ = true;
  }
  if (const auto failure = nextCallFails(FileCall::Create)) throw FileError{*failure};
  // The folder is opened once: what it led to when looked at is where the
  // file is opened, whatever its name leads to afterwards.
  const std::string held = inFolderReached(name);
  OutputPlace place = placeOf(held, false);
  rules.admitPlace(place);
  if (folderSwitch_) {
    folderLinks_[folderSwitch_->first] = folderSwitch_->second;
    folderSwitch_.reset();
    switchFired_ = true;
  }
  const std::string file = reached(held);
  // A link is judged twice, first where it stands and then where its target is.
  if (file != held) {
    place = placeOf(file, true);
    rules.admitPlace(place);
  }
  // Asked before the entry is made below, after which exists() would be true for every name.
  if (!rules.mayMake(place) && !exists(file)) rules.admitMissing(place);
  if (readOnly_.contains(file)) throw FileError{FileFailure::AccessDenied};
  files_[file];  // made when missing, kept as it is otherwise
  ++openOutputs_;
  const std::string path = folder_.empty() ? name : folder_ + separator_ + name;
  auto opened = std::make_unique<MemoryOutputFile>(*this, path, file);
  const auto kind = kinds_.find(file);
  // If this throws, the handle's destructor takes the open count down again, but a file made above
  // stays in the map.
  rules.admitFile(place, OpenedLook{kind == kinds_.end() ? FileKind::Regular : kind->second, {}}, *opened);
  return opened;
}

std::string MemoryFileSystem::inFolderReached(const std::string& name) const {
  const std::size_t slash = name.find_last_of('/');
  if (slash == std::string::npos) return name;
  const auto link = folderLinks_.find(name.substr(0, slash));
  return link == folderLinks_.end() ? name : link->second + name.substr(slash);
}

OutputPlace MemoryFileSystem::placeOf(const std::string& name, bool throughLink) const {
  const std::size_t slash = name.find_last_of('/');
  OutputPlace place;
  place.throughLink = throughLink;
  place.currentFolder = slash == std::string::npos;
  place.lastPart = place.currentFolder ? name : name.substr(slash + 1);
  if (!place.currentFolder) {
    const auto system = systemFolders_.find(name.substr(0, slash));
    if (system != systemFolders_.end()) place.systemFolder = system->second;
  }
  return place;
}

std::string MemoryFileSystem::reached(const std::string& name) const {
  // One step only: a target that is itself a link is not followed further.
  const auto link = links_.find(name);
  return link == links_.end() ? name : link->second;
}

void MemoryFileSystem::enterFolder(const std::string& /*name*/) {
  throw FileError{FileFailure::PathNotFound, "No such file or directory"};
}

std::vector<std::string> MemoryFileSystem::namesInOtherCase(const std::string& name) {
  std::vector<std::string> names;
  for (const auto& [other, bytes] : files_) {
    if (sameNameButForCase(other, name) && other != name) names.push_back(other);
  }
  return names;  // a map's keys come sorted
}

void MemoryFileSystem::append(const std::string& name, std::string_view bytes) {
  std::optional<FileFailure> failure;
  try {
    failure = nextCallFails(FileCall::Write);
  } catch (const RunInterrupted&) {
    // The signal comes as an exception, so the kept part is stored here and the signal passed on.
    // A count above the write's size keeps the whole write.
    files_[name] += bytes.substr(0, interruptKeptBytes_);  // what got out before the signal
    throw;
  }
  if (failure) {
    files_[name] += bytes.substr(0, keptBytes_);
    throw FileError{*failure};
  }
  files_[name] += bytes;
}

void MemoryFileSystem::closed() { --openOutputs_; }

}  // namespace rr::test
