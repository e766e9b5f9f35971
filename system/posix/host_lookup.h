// A host's name looked up under a deadline that an ending signal cuts short
// at once. getaddrinfo() has no deadline of its own and goes on through
// signals, so it runs in a helper thread that takes no signal, and the run
// waits in pselect() for its answer (descriptor_wait.h); a look-up that is
// given up on goes on in its thread and is dropped when it ends.
#pragma once

#include <sys/socket.h>

#include <chrono>
#include <string>
#include <vector>

namespace rr {

struct HostAddress {
  sockaddr_storage address{};
  socklen_t length = 0;
};

enum class LookupEnd {
  Found,         // one address at least, each with the port set
  NotFound,      // the name has no address, or the look-up failed
  TimedOut,      // no answer within the time given
  EndingSignal,  // one has come, now or before: the run ends by it
};

struct HostLookup {
  LookupEnd end = LookupEnd::NotFound;
  std::vector<HostAddress> addresses;  // for a stream socket, in the resolver's order
};

// The addresses of `name` for TCP port `port`, within `timeout`.
HostLookup lookUpHost(const std::string& name, int port, std::chrono::milliseconds timeout);

}  // namespace rr
