// The floor of a run that writes a file: plays back the script that
// count-items recorded with the system calls that the run's rules require
// and nothing else. Each roster read opens the roster, reads the bytes at
// the offset and closes it; the output file is created, gets one write per
// item with the item's bytes, and is closed. Linked statically, so that it
// pays nothing for dynamic linking either.
//   replay-file-calls SCRIPT
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "replay_script.h"

namespace {

constexpr mode_t kNewFileMode = 0666;

// The whole script, read before the first step.
std::string load(const char* path) {
  std::string steps;
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) std::exit(2);
  steps.resize(static_cast<std::size_t>(info.st_size));
  std::size_t have = 0;
  while (have < steps.size()) {
    const ssize_t got = ::read(fd, steps.data() + have, steps.size() - have);
    if (got <= 0) std::exit(2);
    have += static_cast<std::size_t>(got);
  }
  ::close(fd);
  return steps;
}

void readRoster(rr::bench::ReplayReader& script) {
  const std::string name(script.text());
  const off_t offset = script.number();
  const std::uint32_t length = script.number();
  unsigned char record[256];
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 || length > sizeof record || ::pread(fd, record, length, offset) < 0) std::exit(1);
  ::close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string steps = load(argv[1]);
  rr::bench::ReplayReader script(steps);
  int output = -1;
  while (!script.done()) {
    switch (script.step()) {
      case rr::bench::ReplayStep::Read: readRoster(script); break;
      case rr::bench::ReplayStep::Create: {
        const std::string name(script.text());
        output = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
        if (output < 0) return 1;
        break;
      }
      case rr::bench::ReplayStep::Write: {
        const std::string_view bytes = script.text();
        if (::write(output, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 1;
        break;
      }
      case rr::bench::ReplayStep::Close: ::close(output); break;
    }
  }
  return 0;
}
