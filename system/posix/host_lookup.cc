#include "posix/host_lookup.h"

#include <fcntl.h>
#include <netdb.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <memory>
#include <thread>

#include "posix/descriptor_wait.h"

namespace rr {
namespace {

// What the helper thread and the run share; the last of the two to let go
// frees it.
struct Lookup {
  std::string name;
  std::string port;
  int ready[2] = {-1, -1};  // the thread writes a byte to the second once done
  std::atomic<bool> done{false};
  HostLookup result;

  Lookup() = default;
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;
  ~Lookup() {
    for (const int fd : ready) {
      if (fd >= 0) ::close(fd);
    }
  }
};

void lookUp(const std::shared_ptr<Lookup>& lookup) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(lookup->name.c_str(), lookup->port.c_str(), &hints, &found) == 0) {
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
      if (entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
      HostAddress address;
      std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
      address.length = entry->ai_addrlen;
      lookup->result.addresses.push_back(address);
    }
    freeaddrinfo(found);
  }
  lookup->result.end = lookup->result.addresses.empty() ? LookupEnd::NotFound : LookupEnd::Found;
  lookup->done.store(true, std::memory_order_release);
  const char byte = 0;
  const ssize_t ignored = ::write(lookup->ready[1], &byte, 1);
  static_cast<void>(ignored);
}

// The thread takes no signal: each one reaches the run's own thread, whose
// handlers and waits expect it.
bool startThread(const std::shared_ptr<Lookup>& lookup) {
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  bool started = true;
  try {
    std::thread([lookup] { lookUp(lookup); }).detach();
  } catch (const std::system_error&) {
    started = false;
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return started;
}

}  // namespace

HostLookup lookUpHost(const std::string& name, int port, std::chrono::milliseconds timeout) {
  auto lookup = std::make_shared<Lookup>();
  lookup->name = name;
  lookup->port = std::to_string(port);
  if (::pipe(lookup->ready) != 0) return {};
  for (const int fd : lookup->ready) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  if (!startThread(lookup)) return {};
  switch (waitForDescriptor(lookup->ready[0], Direction::Read, timeout)) {
    case WaitEnd::EndingSignal: return {LookupEnd::EndingSignal, {}};
    case WaitEnd::TimedOut: return {LookupEnd::TimedOut, {}};
    case WaitEnd::Failed: return {};
    case WaitEnd::Ready: break;
  }
  if (!lookup->done.load(std::memory_order_acquire)) return {};
  return std::move(lookup->result);
}

}  // namespace rr
