// The print service as libcups reaches it: connections, the default
// destination and what the service says about a queue and a job.
#pragma once

#include "posix/cups_library.h"

#include <memory>
#include <string>

#include "posix/print_queue_status.h"
#include "posix/print_service_wait.h"

namespace rr {

struct HttpCloser {
  void operator()(http_t* http) const { cups().httpClose(http); }
};
using HttpConnection = std::unique_ptr<http_t, HttpCloser>;

struct DestinationFreer {
  void operator()(cups_dest_t* destination) const { cups().cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationFreer>;

// Connects to the service that libcups is set up to use (CUPS_SERVER, the
// client configuration, the local socket). Null when it does not answer
// within the answer timeout. Every later wait on the connection is bounded
// by `wait`, which must outlive it.
HttpConnection connectToPrintService(PrintServiceWait& wait);

// Where libcups looks for the service (a socket's path or a host), for
// messages; empty when libcups is not installed.
std::string printServiceAddress();

// The user's default destination by libcups' own rules; null when none.
Destination defaultDestination(http_t* http);

// The queue that the environment names for the run, by libcups' own rule:
// LPDEST, else PRINTER unless it says "lp". No name when neither does.
struct NamedQueue {
  std::string name;
  const char* variable = nullptr;
};
NamedQueue namedQueue();

// Whether the service's last answer was that what was asked for is not there.
bool serviceSaidNotFound();

// Whether the destination prints a job's bytes as they are: the service's
// queue without a driver, or one that the user set to print raw
// (lpoptions -p QUEUE -o raw). Read from what the service said of the
// destination when it was found: no request of its own.
bool printsRaw(const cups_dest_t& destination);

// The URI that the service gives for the destination's queue.
std::string queueUri(const cups_dest_t& destination);

// Asks for the queue's state and, when jobId is not 0, the job's. A queue
// or job that the service says is not there is reported missing.
PrintQueueReport askPrintQueue(http_t* http, const std::string& uri, int jobId);

}  // namespace rr
