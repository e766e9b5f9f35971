// The print service as libcups reaches it: connections, the default
// destination and what the service says about a queue and a job.
#pragma once

#include "posix/cups_library.h"

#include <memory>
#include <string>

#include "platform/program_options.h"
#include "posix/print_queue_status.h"
#include "posix/print_service_wait.h"
#include "posix/queue_choice.h"
#include "posix/text_layout.h"

namespace rr {

// Closes a connection, watched no longer by the wait that it was made with.
struct HttpCloser {
  PrintServiceWait* wait = nullptr;
  void operator()(http_t* http) const {
    if (wait != nullptr) wait->unwatch(http);
    cups().httpClose(http);
  }
};
using HttpConnection = std::unique_ptr<http_t, HttpCloser>;

struct DestinationFreer {
  void operator()(cups_dest_t* destination) const { cups().cupsFreeDests(1, destination); }
};
using Destination = std::unique_ptr<cups_dest_t, DestinationFreer>;

// How a connection's making ended, when it gave none for a reason of its own.
enum class ConnectEnd {
  Connected,        // or failed as libcups tells (no service, a time-out, a signal)
  NameNotLookedUp,  // the service's host name found no answer before the deadline
};

// Connects to the service that libcups is set up to use (CUPS_SERVER, the
// client configuration, the local socket). Null when it does not answer
// within the request's deadline, or an ending signal comes first; a host
// name is looked up within that deadline too. Every later wait on the
// connection is bounded by `wait`, which must outlive it, and which cuts
// the connection when a wait ends. `end`, when given, says why a
// connection is missing where the wait does not. Every call of libcups on
// a connection is made through wait.run(), on the helper thread, where
// libcups keeps its state.
HttpConnection connectToPrintService(PrintServiceWait& wait, ConnectEnd* end = nullptr);

// Where libcups looks for the service (a socket's path or a host), for
// messages; empty when libcups is not installed.
std::string printServiceAddress();

// The named queue's destination, with the user's options for it; the
// service's default destination when nothing names one. Null when the
// service has no such destination.
Destination findDestination(http_t* http, const NamedQueue& named);

// What libcups says of the last request made on this thread (kept per
// thread): its status and, when it failed, its words.
struct ServiceError {
  ipp_status_t status = IPP_STATUS_OK;
  std::string words;
};
ServiceError lastServiceError();

// Whether the service's answer was that what was asked for is not there.
inline bool saidNotFound(const ServiceError& error) { return error.status == IPP_STATUS_ERROR_NOT_FOUND; }

// Whether the service answered that it has no queue of this name (its
// instance, a choice of the user's own, left aside). One
// Get-Printer-Attributes request on the connection: never the search of
// every printer there is, on connections of its own, that libcups makes
// for a destination it does not find. False too when no answer came.
bool serviceLacksQueue(http_t* http, const NamedQueue& named);

class JobOptions;

// Whether the destination prints a job's bytes as they are: the service's
// queue without a driver, or one that the user set to print raw
// (lpoptions -p QUEUE -o raw, or -o raw on the command line). Read from
// what the service said of the destination when it was found: no request
// of its own.
bool printsRaw(const cups_dest_t& destination, const JobOptions& commandLine);

// The URI that the service gives for the destination's queue.
std::string queueUri(const cups_dest_t& destination);

// Asks for the queue's state and, when jobId is not 0, the job's. A queue
// or job that the service says is not there is reported missing.
PrintQueueReport askPrintQueue(http_t* http, const std::string& uri, int jobId);

// What went wrong with the last request on the connection, in words for
// the line on standard error ("closed the connection"); empty when it was
// answered. A wait that ended on its deadline or on a signal is the wait's
// to tell: the connection only shows that it was cut.
std::string requestFailure(http_t* http);
// libcups's words for the failed request on the connection (the service's
// status message, or the system's); empty when it did not fail, or failed
// on the connection itself, of which libcups tells nothing sure.
std::string lastRequestError(http_t* http, const ServiceError& error);

// The options of a job: the destination's own (the queue's and the user's
// lpoptions), and what the run puts over them.
class JobOptions {
 public:
  explicit JobOptions(const cups_dest_t& destination);
  // What the command line asks, read as lp reads it: each -o word by
  // libcups's own parser (several options a word, quotes, "noNAME" for
  // NAME=false), in their order, then -n as the copies. The values go to
  // the job as IPP attributes and nowhere else.
  explicit JobOptions(const JobSettings& settings);
  ~JobOptions();
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;

  void set(const std::string& name, const std::string& value);
  // Every option of `other`, over those of the same name.
  void setAll(const JobOptions& other);
  // The option's value; null when it is not set.
  const char* get(const char* name) const;
  int count() const { return count_; }
  cups_option_t* options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// The paper that a job on the queue at `uri` is printed on, as lp's job
// would be: the size that the media option (the command line's, else the
// user's lpoptions) names, else the queue's default, with the printer's
// margins. One Get-Printer-Attributes request; kPaperNotTold when the
// service does not tell.
PaperArea jobPaper(http_t* http, const char* media, const std::string& uri);

// Create-Job for the queue, as cupsCreateJob() sends it: the job's number,
// or 0 with the service's words in cupsLastErrorString().
int createJob(http_t* http, const char* queue, const char* title, int numOptions, cups_option_t* options);

}  // namespace rr
