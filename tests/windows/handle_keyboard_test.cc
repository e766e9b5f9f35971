// Piped and redirected keys end at once where the end cannot be Ctrl-C's:
// at the end of a file, or of a pipe whose writer was gone before the
// read. Only a pipe that ends while a read waits on it waits for the
// control event that may be on its way.
#include "windows/handle_keyboard.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <future>
#include <thread>

#include "support/temp_folder.h"
#include "windows/console_control.h"

namespace rr {
namespace {

using std::chrono::milliseconds;

// Longer than any test runs: a wait for the event would not end by itself.
constexpr auto kGrace = std::chrono::hours(1);
// Only an end that waits for the event takes this long.
constexpr milliseconds kHangLimit{20000};
constexpr milliseconds kStillWaiting{1000};

// The console's interrupt event exists, and is let go of after the test.
class HandleKeyboardEnd : public testing::Test {
 protected:
  void SetUp() override { catchConsoleControl(); }
  void TearDown() override {
    ResetEvent(consoleInterruptEvent());
    restoreConsoleControl();
  }

  // Starts reading the keys "s", Enter and the end of input from `handle`.
  std::future<Key> readToTheEnd(HANDLE handle) {
    return std::async(std::launch::async, [this, handle] {
      HandleKeyboard keyboard(handle, kGrace);
      EXPECT_EQ(keyboard.readKey(), (Key{KeyKind::Character, 's'}));
      EXPECT_EQ(keyboard.readKey(), Key{KeyKind::Enter});
      answered_.set_value();
      return keyboard.readKey();  // the end of input is Enter
    });
  }

  // Whether the end came without waiting for the event; one that waits is
  // let go by setting the event.
  static bool endedAtOnce(std::future<Key>& end, milliseconds limit) {
    const bool atOnce = end.wait_for(limit) == std::future_status::ready;
    if (!atOnce) SetEvent(consoleInterruptEvent());
    EXPECT_EQ(end.get(), Key{KeyKind::Enter});
    return atOnce;
  }

  std::promise<void> answered_;
};

TEST_F(HandleKeyboardEnd, TheEndOfAFileComesAtOnce) {
  const test::TempFolder folder;
  folder.write("answers", "s\n");
  const HANDLE file =
      CreateFileA("answers", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  std::future<Key> end = readToTheEnd(file);
  EXPECT_TRUE(endedAtOnce(end, kHangLimit));
  CloseHandle(file);
}

TEST_F(HandleKeyboardEnd, TheEndOfAPipeWhoseWriterHadGoneComesAtOnce) {
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
  DWORD wrote = 0;
  ASSERT_TRUE(WriteFile(writer, "s\n", 2, &wrote, nullptr));
  CloseHandle(writer);
  std::future<Key> end = readToTheEnd(reader);
  EXPECT_TRUE(endedAtOnce(end, kHangLimit));
  CloseHandle(reader);
}

// The writer goes while the read waits on it, as Ctrl-C ends it: the end
// waits for the event.
TEST_F(HandleKeyboardEnd, APipeThatEndsDuringTheReadWaitsForTheEvent) {
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
  DWORD wrote = 0;
  ASSERT_TRUE(WriteFile(writer, "s\n", 2, &wrote, nullptr));
  std::future<void> answered = answered_.get_future();
  std::future<Key> end = readToTheEnd(reader);
  answered.wait();
  std::this_thread::sleep_for(milliseconds(200));  // into the read
  CloseHandle(writer);
  EXPECT_FALSE(endedAtOnce(end, kStillWaiting));
  CloseHandle(reader);
}

}  // namespace
}  // namespace rr
