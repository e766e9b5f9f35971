/*
 * Prints through CUPS as one streamed text job. find connects and looks up the default printer;
 * the first send creates the job and opens its document; each line feed hands over the gathered
 * bytes and asks the queue how it fares; finish closes the document and drops the connections.
 * Trouble is left in status_ and report_ for the caller to read. find must succeed before the
 * first send: without a service that send only marks the port as timed out, and the job is not
 * tried again.
 */
#include "posix/cups_printer_port.h"

#include "posix/cups_service.h"

namespace rr {
namespace {

constexpr const char* kJobName = "roster-report";
constexpr std::uint8_t kLineFeed = 10;
// A line longer than this (none that the channel writes) is handed over
// before its end, so that the buffer stays small.
constexpr std::size_t kLongestPending = 4096;

}  // namespace

// Built in find and kept only when a default printer was found, so a set service_ has a job
// connection and a destination. The status connection stays empty until startJob.
struct CupsPrinterPort::Service {
  HttpConnection job;     // carries the document while it is open
  HttpConnection status;  // asks about the queue meanwhile: the other one can ask nothing then
  Destination destination;
  std::string queueUri;
  int jobId = 0;
};

CupsPrinterPort::CupsPrinterPort(int timeoutMilliseconds) : timeoutMilliseconds_(timeoutMilliseconds) {}

CupsPrinterPort::~CupsPrinterPort() { finish(); }

bool CupsPrinterPort::find() {
  auto service = std::make_unique<Service>();
  service->job = connectToPrintService(timeoutMilliseconds_);
  if (!service->job) {
    report_.cause = serviceMissing();
    return false;
  }
  service->destination = defaultDestination(service->job.get());
  if (!service->destination) {
    report_.cause = "the print service at " + printServiceAddress() + " has no default printer";
    return false;
  }
  service->queueUri = queueUri(*service->destination);
  report_.printer = service->destination->name;
  service_ = std::move(service);
  return true;
}

void CupsPrinterPort::send(std::uint8_t byte) {
  if (!jobTried_) startJob();
  if (!documentOpen_) return;
  pending_.push_back(static_cast<char>(byte));
  if (byte == kLineFeed) {
    // The queue is asked only after a write that went through: checkQueue replaces status_ and
    // would wipe out the timeout that a failed write has just set.
    if (writePending()) checkQueue();
  } else if (pending_.size() >= kLongestPending) {
    writePending();
  }
}

void CupsPrinterPort::startJob() {
  jobTried_ = true;
  if (!service_) {
    status_.timedOut = true;
    return;
  }
  Service& service = *service_;
  service.status = connectToPrintService(timeoutMilliseconds_);
  const char* queue = service.destination->name;
  service.jobId = cups().cupsCreateJob(service.job.get(), queue, kJobName, service.destination->num_options,
                                       service.destination->options);
  report_.job = service.jobId;
  // Job number 0 is how CUPS reports that no job was created.
  if (service.jobId == 0) {
    report_.systemMessage = cups().cupsLastErrorString();
    // A refused job is a fault unless the queue tells a closer reason.
    checkQueue();
    if (!status_.outOfPaper && !status_.timedOut) status_.fault = true;
    return;
  }
  if (cups().cupsStartDocument(service.job.get(), queue, service.jobId, kJobName, CUPS_FORMAT_TEXT, 1) !=
      HTTP_STATUS_CONTINUE) {
    report_.systemMessage = cups().cupsLastErrorString();
    // The job exists by now but has no document, so it is cancelled rather than left in the queue.
    cups().cupsCancelJob2(service.job.get(), queue, service.jobId, 0);
    status_.timedOut = true;
    return;
  }
  documentOpen_ = true;
  checkQueue();
}

bool CupsPrinterPort::writePending() {
  // Nothing pending counts as success, so that finish still closes a document whose last byte was
  // a line feed.
  if (pending_.empty()) return true;
  const http_status_t written =
      cups().cupsWriteRequestData(service_->job.get(), pending_.data(), pending_.size());
  // Cleared whether or not the write succeeded, so a lost line is not sent again in front of the
  // next one.
  pending_.clear();
  if (written != HTTP_STATUS_CONTINUE) {
    report_.systemMessage = cups().cupsLastErrorString();
    status_.timedOut = true;
  }
  return written == HTTP_STATUS_CONTINUE;
}

void CupsPrinterPort::checkQueue() {
  const PrintQueueReport report =
      service_->status ? askPrintQueue(service_->status.get(), service_->queueUri, service_->jobId)
                       : PrintQueueReport{};
  // Replaced whole, not merged: a trouble that the queue no longer tells of is gone after the next
  // check.
  status_ = printerStatusFromQueue(report);
  report_.cause = report.answered ? queueTrouble(report) : notAnswering();
}

std::string CupsPrinterPort::serviceMissing() const {
  const std::string address = printServiceAddress();
  if (address.empty()) return "no print service: libcups is not installed";
  return "no print service answered at " + address;
}

std::string CupsPrinterPort::notAnswering() const {
  return "the print service at " + printServiceAddress() + " did not answer within " + seconds();
}

std::string CupsPrinterPort::seconds() const {
  // Rounds up to whole seconds: 5000 gives 5, 1500 gives 2499 / 1000 = 2, and 1 gives 1 rather
  // than 0.
  return std::to_string((timeoutMilliseconds_ + 999) / 1000) + " s";
}

void CupsPrinterPort::finish() {
  // Clearing the flag first makes a second call harmless, as when the destructor follows an
  // explicit finish. A last line without a line feed is written here.
  if (documentOpen_) {
    documentOpen_ = false;
    if (writePending()) cups().cupsFinishDocument(service_->job.get(), service_->destination->name);
  }
  service_.reset();
}

}  // namespace rr
