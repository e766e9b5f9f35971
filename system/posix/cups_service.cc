#include "posix/cups_service.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "posix/host_lookup.h"

namespace rr {
namespace {

struct IppFreer {
  void operator()(ipp_t* message) const { cups().ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppFreer>;

constexpr const char* kQueueAttributes[] = {"printer-state", "printer-state-reasons",
                                            "printer-is-accepting-jobs"};
constexpr const char* kJobAttributes[] = {"job-state"};
// The service's make and model of a queue that has no driver.
constexpr std::string_view kRawQueueModel = "Local Raw Printer";

// The run never asks for a password: a service that wants one refuses the
// job, and no prompt reaches the screen.
const char* refusePassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

template <std::size_t N>
IppMessage ask(http_t* http, ipp_op_t operation, const std::string& uri, int jobId,
               const char* const (&attributes)[N]) {
  ipp_t* request = cups().ippNewRequest(operation);
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
  if (jobId != 0) cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", jobId);
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups().cupsUser());
  cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                       static_cast<int>(N), nullptr, attributes);
  return IppMessage(cups().cupsDoRequest(http, request, "/"));  // frees the request; null without an answer
}

bool saysNotFound(ipp_t* response) { return cups().ippGetStatusCode(response) == IPP_STATUS_ERROR_NOT_FOUND; }
bool saysFailed(ipp_t* response) { return cups().ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE; }

// libcups's question after a slice of waiting without an answer.
int keepWaiting(http_t*, void* wait) {
  return static_cast<const PrintServiceWait*>(wait)->keepWaiting() ? 1 : 0;
}

// Asked by the wait while libcups may use the connection: httpGetFd() only reads.
int socketOf(void* http) { return cups().httpGetFd(static_cast<http_t*>(http)); }

// A service that refused a request, in its own terms.
std::string refused(ipp_t* response) {
  return std::string("refused the request (") + cups().ippErrorString(cups().ippGetStatusCode(response)) +
         ")";
}

// The URI by which libcups itself names a queue of the service it talks to.
std::string localQueueUri(const char* queue) {
  char uri[HTTP_MAX_URI];
  cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups().ippPort(),
                          "/printers/%s", queue);
  return uri;
}

void readQueueState(ipp_t* response, PrintQueueReport& report) {
  if (ipp_attribute_t* state = cups().ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
    report.stopped = cups().ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
  }
  if (ipp_attribute_t* accepting =
          cups().ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
    report.acceptingJobs = cups().ippGetBoolean(accepting, 0) != 0;
  }
  if (ipp_attribute_t* reasons =
          cups().ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < cups().ippGetCount(reasons); ++i) {
      const char* reason = cups().ippGetString(reasons, i, nullptr);
      if (reason != nullptr) report.reasons.emplace_back(reason);
    }
  }
}

bool jobHalted(ipp_t* response) {
  ipp_attribute_t* state = cups().ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
  if (state == nullptr) return false;
  const int value = cups().ippGetInteger(state, 0);
  return value == IPP_JSTATE_STOPPED || value == IPP_JSTATE_CANCELED || value == IPP_JSTATE_ABORTED;
}

// The paper's size of a media name in any of its spellings (a PWG name
// such as "iso_a4_210x297mm", a PPD's "A4", an old IPP "iso-a4"), from
// libcups' own table: no request. Null for a name the table lacks.
pwg_media_t* mediaNamed(std::string_view option) {
  const std::string name(option.substr(0, option.find(',')));  // "A4,Tray1": the size comes first
  if (pwg_media_t* media = cups().pwgMediaForPWG(name.c_str())) return media;
  if (pwg_media_t* media = cups().pwgMediaForPPD(name.c_str())) return media;
  return cups().pwgMediaForLegacy(name.c_str());
}

int collectionInteger(ipp_t* collection, const char* name) {
  ipp_attribute_t* attribute = cups().ippFindAttribute(collection, name, IPP_TAG_INTEGER);
  return attribute != nullptr ? cups().ippGetInteger(attribute, 0) : -1;
}

// The queue's default paper and the printer's margins on it, from its
// media-col-default; nothing when the answer tells no size.
std::optional<PaperArea> defaultPaper(ipp_t* response) {
  ipp_attribute_t* media = cups().ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
  ipp_t* collection = media != nullptr ? cups().ippGetCollection(media, 0) : nullptr;
  ipp_attribute_t* size = collection != nullptr
                              ? cups().ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION)
                              : nullptr;
  ipp_t* dimensions = size != nullptr ? cups().ippGetCollection(size, 0) : nullptr;
  if (dimensions == nullptr) return std::nullopt;
  const PaperArea paper{collectionInteger(dimensions, "x-dimension"),
                        collectionInteger(dimensions, "y-dimension"),
                        collectionInteger(collection, "media-left-margin"),
                        collectionInteger(collection, "media-right-margin"),
                        collectionInteger(collection, "media-top-margin"),
                        collectionInteger(collection, "media-bottom-margin")};
  if (paper.width <= 0 || paper.left < 0 || paper.right < 0 || paper.top < 0 || paper.bottom < 0) {
    return std::nullopt;
  }
  return paper;
}

// A service named by its host is looked up first, under the request's
// deadline, and libcups connects to the addresses found: its own look-up
// would neither end on time nor give way to an ending signal. The
// addresses of the last name are kept for the run's second connection.
std::vector<http_addrlist_t> serviceAddresses(const char* host, PrintServiceWait& wait, ConnectEnd& end) {
  static std::string lastHost;
  static std::vector<HostAddress> lastAddresses;
  if (lastHost != host) {
    HostLookup lookup =
        lookUpHost(host, cups().ippPort(), std::chrono::ceil<std::chrono::milliseconds>(wait.timeLeft()));
    if (lookup.end == LookupEnd::TimedOut) {
      wait.timeOut();
      end = ConnectEnd::NameNotLookedUp;
    }
    if (lookup.end == LookupEnd::EndingSignal) wait.interrupt();
    if (lookup.end != LookupEnd::Found) return {};
    lastHost = host;
    lastAddresses = std::move(lookup.addresses);
  }
  std::vector<http_addrlist_t> list(lastAddresses.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::memcpy(&list[i].addr, &lastAddresses[i].address,
                std::min(sizeof list[i].addr, std::size_t{lastAddresses[i].length}));
    list[i].next = i + 1 < list.size() ? &list[i + 1] : nullptr;
  }
  return list;
}

}  // namespace

// libcups's settings are read on the helper thread, where its later calls
// find them; a host name is looked up between that and the connection,
// under the same request's deadline.
HttpConnection connectToPrintService(PrintServiceWait& wait, ConnectEnd* end) {
  ConnectEnd ignored = ConnectEnd::Connected;
  ConnectEnd& ended = end != nullptr ? *end : ignored;
  ended = ConnectEnd::Connected;
  if (loadCupsLibrary() == nullptr) return nullptr;  // no libcups: no print service
  std::string server;
  wait.run([&server] {
    cups().cupsSetPasswordCB2(refusePassword, nullptr);
    const char* named = cups().cupsServer();
    server = named != nullptr ? named : "";
  });
  if (!wait.keepWaiting()) return nullptr;
  std::vector<http_addrlist_t> addresses;
  if (!server.empty() && server[0] != '/') {
    addresses = serviceAddresses(server.c_str(), wait, ended);
    if (addresses.empty()) return nullptr;
  }
  http_t* made = nullptr;
  wait.run([&] {
    made = cups().httpConnect2(
        server.c_str(), cups().ippPort(), addresses.empty() ? nullptr : addresses.data(), AF_UNSPEC,
        cups().cupsEncryption(), 1, static_cast<int>(wait.answerTimeout().count()), wait.cancelFlag());
    if (made != nullptr) cups().httpSetTimeout(made, PrintServiceWait::kSliceSeconds, keepWaiting, &wait);
  });
  HttpConnection http(made, HttpCloser{&wait});
  if (http) wait.watch(http.get(), socketOf);
  return http;
}

std::string printServiceAddress() {
  if (loadCupsLibrary() == nullptr) return {};
  const char* server = cups().cupsServer();
  return server != nullptr ? server : "";
}

Destination findDestination(http_t* http, const NamedQueue& named) {
  if (!named.named()) return Destination(cups().cupsGetNamedDest(http, nullptr, nullptr));
  const std::string instance = named.instance();
  return Destination(
      cups().cupsGetNamedDest(http, named.queue().c_str(), instance.empty() ? nullptr : instance.c_str()));
}

ServiceError lastServiceError() {
  const ipp_status_t status = cups().cupsLastError();
  return {status, status > IPP_STATUS_OK_EVENTS_COMPLETE ? cups().cupsLastErrorString() : ""};
}

bool serviceLacksQueue(http_t* http, const NamedQueue& named) {
  static constexpr const char* kNameAttribute[] = {"printer-name"};
  const IppMessage answer =
      ask(http, IPP_OP_GET_PRINTER_ATTRIBUTES, localQueueUri(named.queue().c_str()), 0, kNameAttribute);
  return answer && saysNotFound(answer.get());
}

// The option's presence is what counts, as libcups itself reads it.
bool printsRaw(const cups_dest_t& destination, const JobOptions& commandLine) {
  if (cups().cupsGetOption("raw", destination.num_options, destination.options) != nullptr) return true;
  if (commandLine.get("raw") != nullptr) return true;
  const char* model =
      cups().cupsGetOption("printer-make-and-model", destination.num_options, destination.options);
  return model != nullptr && model == kRawQueueModel;
}

std::string queueUri(const cups_dest_t& destination) {
  if (const char* uri =
          cups().cupsGetOption("printer-uri-supported", destination.num_options, destination.options)) {
    return uri;
  }
  return localQueueUri(destination.name);
}

PrintQueueReport askPrintQueue(http_t* http, const std::string& uri, int jobId) {
  PrintQueueReport report;
  const IppMessage queue = ask(http, IPP_OP_GET_PRINTER_ATTRIBUTES, uri, 0, kQueueAttributes);
  if (!queue) {
    report.failure = requestFailure(http);
    return report;
  }
  if (saysNotFound(queue.get())) {
    report.answered = report.missing = true;
    return report;
  }
  if (saysFailed(queue.get())) {
    report.failure = refused(queue.get());
    return report;
  }
  readQueueState(queue.get(), report);
  if (jobId != 0) {
    const IppMessage job = ask(http, IPP_OP_GET_JOB_ATTRIBUTES, uri, jobId, kJobAttributes);
    if (!job) {
      report.failure = requestFailure(http);
      return report;
    }
    if (saysNotFound(job.get())) {
      report.missing = true;
    } else if (saysFailed(job.get())) {
      report.failure = refused(job.get());
      return report;
    } else {
      report.jobHalted = jobHalted(job.get());
    }
  }
  report.answered = true;
  return report;
}

std::string requestFailure(http_t* http) {
  const http_status_t status = cups().httpGetStatus(http);
  if (status >= HTTP_STATUS_MULTIPLE_CHOICES) {
    return "refused the request (HTTP " + std::to_string(static_cast<int>(status)) + " " +
           cups().httpStatus(status) + ")";
  }
  if (status != HTTP_STATUS_ERROR) return {};
  // EPIPE for a connection closed while libcups read, the others while it
  // wrote. A service that is gone leaves no socket once libcups has tried
  // to connect again, whatever that attempt left in errno.
  const int error = cups().httpError(http);
  if (cups().httpGetFd(http) < 0 || error == EPIPE || error == ECONNRESET || error == ENOTCONN) {
    return "closed the connection";
  }
  return std::string("failed: ") + std::strerror(error);
}

std::string lastRequestError(http_t* http, const ServiceError& error) {
  if (cups().httpGetStatus(http) == HTTP_STATUS_ERROR) return {};
  return error.words;
}

JobOptions::JobOptions(const cups_dest_t& destination) {
  for (int i = 0; i < destination.num_options; ++i) {
    count_ =
        cups().cupsAddOption(destination.options[i].name, destination.options[i].value, count_, &options_);
  }
}

JobOptions::JobOptions(const JobSettings& settings) {
  for (const std::string& word : settings.options)
    count_ = cups().cupsParseOptions(word.c_str(), count_, &options_);
  if (settings.copies != 0) set("copies", std::to_string(settings.copies));
}

JobOptions::~JobOptions() {
  if (options_ != nullptr) cups().cupsFreeOptions(count_, options_);
}

void JobOptions::set(const std::string& name, const std::string& value) {
  count_ = cups().cupsAddOption(name.c_str(), value.c_str(), count_, &options_);
}

void JobOptions::setAll(const JobOptions& other) {
  for (int i = 0; i < other.count_; ++i) {
    count_ = cups().cupsAddOption(other.options_[i].name, other.options_[i].value, count_, &options_);
  }
}

const char* JobOptions::get(const char* name) const { return cups().cupsGetOption(name, count_, options_); }

// One small request on the run's own connection, under the wait's
// deadline: the queue's media-col-default, the default paper with the
// printer's margins. The media option, when it names a size that libcups
// knows, takes the place of the default's size; the printer's margins
// stay (a driver's margins are the same on its every paper).
PaperArea jobPaper(http_t* http, const char* media, const std::string& uri) {
  static constexpr const char* kMediaAttributes[] = {"media-col-default"};
  const IppMessage answer = ask(http, IPP_OP_GET_PRINTER_ATTRIBUTES, uri, 0, kMediaAttributes);
  std::optional<PaperArea> paper;
  if (answer && !saysFailed(answer.get())) paper = defaultPaper(answer.get());
  if (!paper) paper = kPaperNotTold;
  if (media != nullptr) {
    if (const pwg_media_t* size = mediaNamed(media)) {
      paper->width = size->width;
      paper->length = size->length;
    }
  }
  return *paper;
}

// Sent on the run's own connection, and only that: cupsCreateJob() asks
// for the destination twice more first and, when that fails, looks for
// printers on a connection of its own, which no wait of the run bounds
// (and on the network), and it sleeps and asks again while the service
// says it is busy.
int createJob(http_t* http, const char* queue, const char* title, int numOptions, cups_option_t* options) {
  ipp_t* request = cups().ippNewRequest(IPP_OP_CREATE_JOB);
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      localQueueUri(queue).c_str());
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups().cupsUser());
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title);
  for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION}) {
    cups().cupsEncodeOptions2(request, numOptions, options, group);
  }
  const std::string resource = std::string("/printers/") + queue;
  const IppMessage response(cups().cupsDoRequest(http, request, resource.c_str()));  // frees the request
  if (!response || saysFailed(response.get())) return 0;
  ipp_attribute_t* job = cups().ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
  return job != nullptr ? cups().ippGetInteger(job, 0) : 0;
}

}  // namespace rr
