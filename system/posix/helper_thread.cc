#include "posix/helper_thread.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace rr {
namespace {

using Clock = std::chrono::steady_clock;

// The helper thread and what it shares with the run's thread. Never
// destroyed: the thread may still be in a call when the process exits.
class Helper {
 public:
  // A child made by fork() has no helper thread: it starts one of its own
  // when it first needs one.
  static Helper* get() {
    static const bool forkHandled = ::pthread_atfork(nullptr, nullptr, [] { current = nullptr; }) == 0;
    static_cast<void>(forkHandled);
    if (current == nullptr) current = start();
    return current;
  }

  unsigned long hand(std::function<void()> call) {
    const std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
    const unsigned long number = ++handed_;
    more_.notify_one();
    return number;
  }

  bool finished(unsigned long number) const { return finished_.load(std::memory_order_acquire) >= number; }
  int readyFd() const { return ready_[0]; }

  // Reads the bytes that say a call has ended; each call's end is also in
  // finished(), so bytes of calls no longer waited for do no harm.
  void drain() const {
    char bytes[64];
    while (::read(ready_[0], bytes, sizeof bytes) > 0) {
    }
  }

 private:
  Helper() = default;

  // Null when the system gives no pipe or no thread.
  static Helper* start() {
    auto helper = std::unique_ptr<Helper>(new Helper);
    if (::pipe(helper->ready_) != 0) return nullptr;
    for (const int fd : helper->ready_) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(helper->ready_[0], F_SETFL, O_NONBLOCK);
    // The thread takes no signal: each one reaches the run's own thread,
    // whose handlers and waits expect it.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    bool started = true;
    try {
      std::thread([serving = helper.get()] { serving->serve(); }).detach();
    } catch (const std::system_error&) {
      started = false;
      for (const int fd : helper->ready_) ::close(fd);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return started ? helper.release() : nullptr;  // lives to the process's end
  }

  [[noreturn]] void serve() {
    for (;;) {
      std::function<void()> call;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        more_.wait(lock, [this] { return !calls_.empty(); });
        call = std::move(calls_.front());
        calls_.pop_front();
      }
      call();
      call = nullptr;  // what the call keeps alive goes before its end is told
      finished_.fetch_add(1, std::memory_order_release);
      const char byte = 0;
      const ssize_t ignored = ::write(ready_[1], &byte, 1);
      static_cast<void>(ignored);
    }
  }

  static inline Helper* current = nullptr;

  std::mutex mutex_;
  std::condition_variable more_;
  std::deque<std::function<void()>> calls_;
  unsigned long handed_ = 0;
  std::atomic<unsigned long> finished_{0};
  int ready_[2] = {-1, -1};
};

}  // namespace

// Without a helper thread (the system has none left) the call runs here,
// on the run's own thread, and only its own end ends it.
HelperCall::HelperCall(std::function<void()> call) : number_(0) {
  if (Helper* helper = Helper::get()) {
    number_ = helper->hand(std::move(call));
  } else {
    call();
  }
}

bool HelperCall::done() const { return number_ == 0 || Helper::get()->finished(number_); }

HelperEnd HelperCall::wait(std::optional<std::chrono::milliseconds> timeout, OnEndingSignal onSignal) {
  const Clock::time_point deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
  for (;;) {
    if (done()) return HelperEnd::Done;
    std::optional<std::chrono::milliseconds> left;
    if (timeout) left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    switch (waitForDescriptor(Helper::get()->readyFd(), Direction::Read, left, onSignal)) {
      case WaitEnd::EndingSignal: return HelperEnd::EndingSignal;
      case WaitEnd::TimedOut: return done() ? HelperEnd::Done : HelperEnd::TimedOut;
      case WaitEnd::Ready:
      case WaitEnd::Failed: Helper::get()->drain(); break;
    }
  }
}

HelperEnd runOnHelper(std::function<void()> call) { return HelperCall(std::move(call)).wait(); }

}  // namespace rr
