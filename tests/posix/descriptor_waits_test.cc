// The screen's stream and the piped keys wait only when the call would
// wait: a write never on a file or the null device, not on a pipe with
// room, and in the wait that an ending signal ends (pselect) on a full
// pipe; a read not when its bytes or the end are there, and in that wait on
// a pipe that holds nothing yet.
#include "posix/fd_stream.h"
#include "posix/stdin_keyboard.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/select.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "support/pipe.h"
#include "support/temp_folder.h"

namespace {

std::atomic<int> pselectCalls{0};

}  // namespace

// Every pselect() of the test program is counted on its way to the C
// library's, so that a test can tell whether a write waited.
extern "C" int pselect(int count, fd_set* readable, fd_set* writable, fd_set* failed, const timespec* timeout,
                       const sigset_t* mask) {
  using Pselect = int (*)(int, fd_set*, fd_set*, fd_set*, const timespec*, const sigset_t*);
  static const auto next = reinterpret_cast<Pselect>(::dlsym(RTLD_NEXT, "pselect"));
  pselectCalls.fetch_add(1);
  return next(count, readable, writable, failed, timeout, mask);
}

namespace rr::test {
namespace {

constexpr int kWrites = 20;
const std::string kLine(100, 'x');

// Writes kWrites lines to `fd` and tells how many waits they took.
int waitsOfWrites(int fd) {
  FdStream stream(fd);
  const int before = pselectCalls.load();
  for (int i = 0; i < kWrites; ++i) stream.write(kLine + "\n");
  EXPECT_EQ(stream.failure(), "");
  return pselectCalls.load() - before;
}

TEST(FdStream, WritesThatCannotWaitAreNotWaitedFor) {
  const TempFolder folder;
  const int file = ::open("SCREEN.TXT", O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const Pipe pipe;  // 64 KiB of room, more than the lines take
  const struct {
    const char* what;
    int fd;
  } cases[] = {{"a file", file}, {"the null device", null}, {"a pipe with room", pipe.writeEnd()}};
  for (const auto& c : cases) {
    ASSERT_GE(c.fd, 0) << c.what;
    EXPECT_EQ(waitsOfWrites(c.fd), 0) << c.what;
  }
  ::close(file);
  ::close(null);
}

// The reader drains the pipe only once the stream waits in pselect(), so
// the write meets a full pipe every time.
TEST(FdStream, AWriteToAFullPipeWaitsForTheReader) {
  const Pipe pipe;
  const int flags = ::fcntl(pipe.writeEnd(), F_GETFL);
  ASSERT_EQ(::fcntl(pipe.writeEnd(), F_SETFL, flags | O_NONBLOCK), 0);
  std::size_t filled = 0;
  while (::write(pipe.writeEnd(), kLine.data(), kLine.size()) > 0) filled += kLine.size();
  ASSERT_EQ(::fcntl(pipe.writeEnd(), F_SETFL, flags), 0);

  const int before = pselectCalls.load();
  std::size_t drained = 0;
  std::thread reader([&] {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (pselectCalls.load() == before && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    char bytes[4096];
    while (drained < filled + kLine.size()) {
      const ssize_t got = ::read(pipe.readEnd(), bytes, sizeof bytes);
      if (got <= 0) break;
      drained += static_cast<std::size_t>(got);
    }
  });
  FdStream stream(pipe.writeEnd());
  stream.write(kLine);
  reader.join();
  EXPECT_GT(pselectCalls.load() - before, 0);
  EXPECT_EQ(stream.failure(), "");
  EXPECT_EQ(drained, filled + kLine.size());
}

// Keys already in the pipe, and its end, are read without a wait.
TEST(StdinKeyboard, KeysThatAreThereAreReadWithoutAWait) {
  const Pipe pipe;
  ASSERT_EQ(::write(pipe.writeEnd(), "s\n", 2), 2);
  StdinKeyboard keyboard(pipe.readEnd());
  const int before = pselectCalls.load();
  EXPECT_EQ(keyboard.readKey(), (Key{KeyKind::Character, 's'}));
  EXPECT_EQ(keyboard.readKey(), Key{KeyKind::Enter});
  EXPECT_EQ(pselectCalls.load() - before, 0);
}

TEST(StdinKeyboard, TheEndOfAPipeIsReadWithoutAWait) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "y", 1), 1);
  ::close(ends[1]);
  StdinKeyboard keyboard(ends[0]);
  const int before = pselectCalls.load();
  EXPECT_EQ(keyboard.readKey(), (Key{KeyKind::Character, 'y'}));
  EXPECT_EQ(keyboard.readKey(), Key{KeyKind::Enter});  // the end of input
  EXPECT_EQ(pselectCalls.load() - before, 0);
  ::close(ends[0]);
}

// The writer answers only once the keyboard waits in pselect().
TEST(StdinKeyboard, AnEmptyPipeIsWaitedOn) {
  const Pipe pipe;
  const int before = pselectCalls.load();
  std::thread writer([&] {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (pselectCalls.load() == before && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(::write(pipe.writeEnd(), "n", 1), 1);
  });
  StdinKeyboard keyboard(pipe.readEnd());
  EXPECT_EQ(keyboard.readKey(), (Key{KeyKind::Character, 'n'}));
  writer.join();
  EXPECT_GT(pselectCalls.load() - before, 0);
}

}  // namespace
}  // namespace rr::test
