#include "support/memory_file_system.h"

#include <algorithm>

#include "failure/run_stop.h"

namespace rr::test {

class MemoryOutputFile : public OutputFile {
 public:
  MemoryOutputFile(MemoryFileSystem& files, std::string name) : files_(files), name_(std::move(name)) {}
  ~MemoryOutputFile() override {
    if (open_) files_.closed();
  }

  void append(std::string_view bytes) override { files_.append(name_, bytes); }

  void close() override {
    if (!open_) return;
    open_ = false;
    files_.closed();
    if (const auto failure = files_.nextCallFails(FileCall::Close)) throw FileError{*failure};
  }

 private:
  MemoryFileSystem& files_;
  std::string name_;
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
  const auto file = files_.find(name);
  if (file == files_.end()) return std::nullopt;
  const std::string& bytes = file->second;
  if (const auto failure = nextCallFails(FileCall::Read)) throw FileError{*failure};
  const std::size_t start = std::min<std::size_t>(offset, bytes.size());
  const std::size_t count = std::min(into.size(), bytes.size() - start);
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), count, into.begin());
  return count;
}

std::unique_ptr<OutputFile> MemoryFileSystem::createOutputFile(const std::string& name) {
  if (const auto failure = nextCallFails(FileCall::Create)) throw FileError{*failure};
  if (readOnly_.contains(name)) throw FileError{FileFailure::AccessDenied};
  files_[name].clear();
  ++openOutputs_;
  return std::make_unique<MemoryOutputFile>(*this, name);
}

void MemoryFileSystem::enterFolder(const std::string& /*name*/) {
  throw FileError{FileFailure::PathNotFound, "No such file or directory"};
}

bool MemoryFileSystem::sameFile(const std::string& a, const std::string& b) {
  return a == b && files_.contains(a);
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
