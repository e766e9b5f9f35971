/*
 * Runs getaddrinfo() on the helper thread and maps how the wait ended to the answer. Both threads
 * hold the same shared Lookup, and its result is read only after the call is done.
 */
#include "posix/host_lookup.h"

#include <netdb.h>

#include <cstring>
#include <memory>

#include "posix/helper_thread.h"

namespace rr {
namespace {

// What the helper thread fills; shared, as a look-up given up on goes on.
struct Lookup {
  std::string name;
  std::string port;
  HostLookup result;
};

void lookUp(Lookup& lookup) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(lookup.name.c_str(), lookup.port.c_str(), &hints, &found) == 0) {
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
      // An entry too large for the storage would overrun it in the copy; if no other is left, the
      // answer is NotFound.
      if (entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
      HostAddress address;
      std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
      address.length = entry->ai_addrlen;
      lookup.result.addresses.push_back(address);
    }
    freeaddrinfo(found);
  }
  lookup.result.end = lookup.result.addresses.empty() ? LookupEnd::NotFound : LookupEnd::Found;
}

}  // namespace

HostLookup lookUpHost(const std::string& name, int port, std::chrono::milliseconds timeout) {
  auto lookup = std::make_shared<Lookup>();
  lookup->name = name;
  lookup->port = std::to_string(port);
  HelperCall call([lookup] { lookUp(*lookup); });
  switch (call.wait(timeout)) {
    // The helper may still be writing the shared result, so a fresh, empty one is returned.
    case HelperEnd::EndingSignal: return {LookupEnd::EndingSignal, {}};
    case HelperEnd::TimedOut: return {LookupEnd::TimedOut, {}};
    case HelperEnd::Done: break;
  }
  return std::move(lookup->result);
}

}  // namespace rr
