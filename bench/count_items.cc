// Counts the items that a run writes to its output file, by running the
// program in-process on ROSTER.DAT in the current folder with the answers
// given as the first argument. The benchmark compares this count with the
// system calls of the real program.
#include <cstdio>
#include <string>

#include "app/program_flow.h"
#include "posix/posix_file_system.h"
#include "support/fakes.h"

namespace {

class CountingFile : public rr::OutputFile {
 public:
  CountingFile(std::unique_ptr<rr::OutputFile> file, long& items) : file_(std::move(file)), items_(items) {}
  void append(std::string_view bytes) override {
    ++items_;
    file_->append(bytes);
  }
  void close() override { file_->close(); }

 private:
  std::unique_ptr<rr::OutputFile> file_;
  long& items_;
};

class CountingFiles : public rr::PosixFileSystem {
 public:
  std::unique_ptr<rr::OutputFile> createOutputFile(const std::string& name) override {
    return std::make_unique<CountingFile>(PosixFileSystem::createOutputFile(name), items);
  }
  long items = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  rr::ScreenModel screen;
  rr::test::ScriptedKeyboard keyboard(argv[1]);
  rr::test::FakePrinterPort printer;
  CountingFiles files;
  rr::test::StringStream stream;
  rr::Platform platform{screen, keyboard, printer, files, stream, stream};
  const rr::RunOutcome outcome = rr::runRosterReport(platform);
  std::printf("%ld\n", files.items);
  return outcome.exitStatus;
}
