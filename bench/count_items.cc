// Counts the items that a run writes to its output file, by running the
// program in-process on ROSTER.DAT in the current folder with the answers
// given as the first argument. The benchmark compares this count with the
// system calls of the real program. Given a second argument, it also writes
// there the file work of the run, in order, as the script that
// replay-file-calls plays back: each roster read (offset and length), the
// output file's creation, every item's bytes, the file's close.
#include <cstdio>
#include <string>

#include "app/program_flow.h"
#include "console/screen_model.h"
#include "posix/posix_file_system.h"
#include "replay_script.h"
#include "support/fakes.h"

namespace {

class CountingFile : public rr::OutputFile {
 public:
  CountingFile(std::unique_ptr<rr::OutputFile> file, long& items, rr::bench::ReplayScript& script)
      : file_(std::move(file)), items_(items), script_(script) {}
  bool isFile(const std::string& name) override { return file_->isFile(name); }
  void empty() override { file_->empty(); }
  void append(std::string_view bytes) override {
    ++items_;
    script_.write(bytes);
    file_->append(bytes);
  }
  void close() override {
    script_.close();
    file_->close();
  }
  std::string path() const override { return file_->path(); }

 private:
  std::unique_ptr<rr::OutputFile> file_;
  long& items_;
  rr::bench::ReplayScript& script_;
};

class CountingFiles : public rr::PosixFileSystem {
 public:
  std::optional<std::size_t> readAt(const std::string& name, std::uint32_t offset,
                                    std::span<std::uint8_t> into) override {
    script.read(name, offset, into.size());
    return PosixFileSystem::readAt(name, offset, into);
  }
  std::unique_ptr<rr::OutputFile> createOutputFile(const std::string& name,
                                                   const rr::OutputRules& rules) override {
    script.create(name);
    return std::make_unique<CountingFile>(PosixFileSystem::createOutputFile(name, rules), items, script);
  }
  long items = 0;
  rr::bench::ReplayScript script;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  rr::ScreenModel screen;
  rr::test::ScriptedKeyboard keyboard(argv[1]);
  rr::test::FakePrinterPort printer;
  CountingFiles files;
  rr::test::StringStream stream;
  rr::Platform platform{screen, keyboard, printer, files, stream, stream};
  const rr::RunOutcome outcome = rr::runRosterReport(platform);
  if (argc == 3 && !files.script.save(argv[2])) return 2;
  std::printf("%ld\n", files.items);
  return outcome.exitStatus;
}
