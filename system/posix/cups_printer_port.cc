#include "posix/cups_printer_port.h"

#include "posix/cups_service.h"
#include "posix/signals.h"

namespace rr {
namespace {

constexpr const char* kJobName = "roster-report";
// The cause of a fault when the service answers but did not take the document.
constexpr const char* kRefusedDocument = "the print service refused the document";

// Whether the status already tells what is wrong: out of paper, a fault,
// a service that did not answer, or an ending signal.
bool tellsTrouble(const PrinterStatus& status) {
  return status.outOfPaper || status.fault || status.timedOut || status.interruptedBy != 0;
}

}  // namespace

// A call of libcups, on the helper thread under the request's deadline;
// what libcups says of it is kept there too, as libcups keeps it per thread.
template <typename Call>
void CupsPrinterPort::ask(Call call) {
  wait_.run([&] {
    call();
    serviceError_ = lastServiceError();
  });
}

struct CupsPrinterPort::Service {
  HttpConnection job;     // carries the document while it is open
  HttpConnection status;  // asks about the queue meanwhile: the other one can ask nothing then
  Destination destination;
  std::optional<JobOptions> commandLine;  // what -n and -o ask, over the destination's own
  std::string queueUri;
  bool raw = false;  // the queue prints the bytes as they are
  int jobId = 0;
};

CupsPrinterPort::CupsPrinterPort(std::chrono::milliseconds answerTimeout,
                                 std::optional<NamedPrinter> commandLine, JobSettings job)
    : wait_(answerTimeout), commandLine_(std::move(commandLine)), job_(std::move(job)) {}

CupsPrinterPort::~CupsPrinterPort() { finish(); }

// A search cut short by an ending signal keeps this printer, whose status
// then ends the run by the signal rather than on another printer.
bool CupsPrinterPort::find() {
  auto service = std::make_unique<Service>();
  const NamedQueue named = namedQueue(commandLine_);
  wait_.startRequest();
  ConnectEnd connected = ConnectEnd::Connected;
  if (!named.namedEmpty()) service->job = connectToPrintService(wait_, &connected);
  if (connected == ConnectEnd::NameNotLookedUp) return nameNotLookedUp(named);
  if (service->job) ask([&] { service->destination = findDestination(service->job.get(), named); });
  if (!service->destination) {
    return noDestination(named, service->job != nullptr,
                         service->job ? requestFailure(service->job.get()) : std::string());
  }
  service->queueUri = queueUri(*service->destination);
  service->commandLine.emplace(job_);
  service->raw = printsRaw(*service->destination, *service->commandLine);
  lines_.setRaw(service->raw);
  report_.printer = service->destination->name;
  service_ = std::move(service);
  return true;
}

// One question on a connection of its own that closes at once: the run
// may wait long for its user before it prints. Only the service's "not
// found" makes the queue missing; a service that is not there, or does
// not answer, leaves the run to go on.
PrinterCheck CupsPrinterPort::checkNamedPrinter() {
  if (!commandLine_) return {};
  const NamedQueue named = namedQueue(commandLine_);
  wait_.startRequest();
  PrinterCheck check;
  if (const HttpConnection http = connectToPrintService(wait_)) {
    bool lacks = false;
    ask([&] { lacks = serviceLacksQueue(http.get(), named); });
    if (lacks && !wait_.timedOut() && wait_.interruptedBy() == 0) {
      check.missing = true;
      check.why = "the print service at " + printServiceAddress() + " does not know this queue";
      check.hint = "lpstat -p -d lists its queues and the default";
    }
  }
  check.interruptedBy = wait_.interruptedBy();
  return check;
}

// A queue that -P, the environment or an lpoptions file names is the one
// to print on: when the service does not know it (a typing error, or a
// queue since deleted), printing on another printer would surprise, so the
// run stops with error 24 naming what named it; so it does for a variable
// set but empty. Only a service that does not answer passes the run on to
// the port, and never for the queue of -P. `failure` says what went wrong
// when the question got no answer.
bool CupsPrinterPort::noDestination(const NamedQueue& named, bool serviceAnswered,
                                    const std::string& failure) {
  if (named.namedEmpty() ||
      (named.named() && (serviceAnswered || named.source == NamedQueue::Source::CommandLine))) {
    report_.printer = named.name;
    if (named.namedEmpty()) {
      report_.systemMessage = named.namedBy + " is set but empty, so it names no queue";
    } else if (serviceAnswered && failure.empty() && !wait_.timedOut() && saidNotFound(serviceError_)) {
      report_.systemMessage = "the print service at " + printServiceAddress() + " does not know this queue";
      report_.cause = named.namedByWords();
    } else {
      if (serviceAnswered) {
        report_.cause = unanswered(failure);
      } else {
        noteServiceMissing();
      }
    }
    jobTried_ = true;
    status_.timedOut = true;
    noteWaitEnd();
    return true;
  }
  if (serviceAnswered) {
    report_.cause = noDefaultPrinter(failure);
  } else {
    noteServiceMissing();
  }
  jobTried_ = wait_.interruptedBy() != 0;
  noteWaitEnd();
  return jobTried_;
}

// A service whose host name found no answer in time is one that does not
// answer: printing elsewhere would surprise as much as a missing queue.
bool CupsPrinterPort::nameNotLookedUp(const NamedQueue& named) {
  report_.printer = named.name;
  report_.cause =
      "the print service's name " + printServiceAddress() + " could not be looked up within " + seconds();
  jobTried_ = true;
  status_.timedOut = true;
  return true;
}

// The line goes to the job at the report's own line end. The status
// changes only when the service is asked or written to: at the job's start
// (whose first byte alone is taken when the queue's answer ends the
// printing) and at a line's end, so the rest of an item is taken whole.
void CupsPrinterPort::take(std::string_view bytes, bool layout) {
  if (!jobTried_) startJob();
  if (!documentOpen_ || bytes.empty()) return;
  if (status_.endsPrinting()) bytes = bytes.substr(0, 1);
  switch (lines_.add(bytes, layout)) {
    case JobLines::Due::LineEnd: lineEnded(); break;
    case JobLines::Due::Long: writePending(); break;
    case JobLines::Due::None: break;
  }
}

void CupsPrinterPort::startJob() {
  jobTried_ = true;
  catchEveryEndingSignal();  // a job to finish: every ending signal ends the run as SIGTERM does
  if (!service_) {
    status_.timedOut = true;
    return;
  }
  Service& service = *service_;
  wait_.startRequest();
  service.status = connectToPrintService(wait_);
  const char* queue = service.destination->name;
  // A queue with a driver lays the text out on its paper so that a line
  // of 80 columns stays one line there.
  JobOptions options(*service.destination);
  if (!service.raw) {
    const char* media = service.commandLine->get("media");
    if (media == nullptr) {
      media = cups().cupsGetOption("media", service.destination->num_options, service.destination->options);
    }
    wait_.startRequest();
    PaperArea paper = kPaperNotTold;
    ask([&] { paper = jobPaper(service.job.get(), media, service.queueUri); });
    // A service that let the question run out, or an ending signal, gets no job.
    if (wait_.timedOut() || wait_.interruptedBy() != 0) {
      status_.timedOut = true;
      report_.cause = notAnswering();
      noteWaitEnd();
      return;
    }
    for (const auto& [name, value] : textLayoutOptions(paper)) options.set(name, value);
  }
  // The command line's options go over the layout's: what the user asks
  // for by name is what the job gets, as lp would hand it.
  options.setAll(*service.commandLine);
  wait_.startRequest();
  ask([&] {
    service.jobId = createJob(service.job.get(), queue, kJobName, options.count(), options.options());
  });
  report_.job = service.jobId;
  if (service.jobId == 0) {
    keepSystemMessage();
    // A refused job is a fault unless the queue tells a closer reason.
    checkQueue();
    if (!tellsTrouble(status_)) status_.fault = true;
    return;
  }
  wait_.startRequest();
  const char* format = service.raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_TEXT;
  http_status_t started = HTTP_STATUS_ERROR;
  ask([&] {
    started = cups().cupsStartDocument(service.job.get(), queue, service.jobId, kJobName, format, 1);
  });
  if (started != HTTP_STATUS_CONTINUE) {
    keepSystemMessage();
    report_.cause = unanswered(requestFailure(service.job.get()));
    ask([&] { cups().cupsCancelJob2(service.job.get(), queue, service.jobId, 0); });
    status_.timedOut = true;
    noteWaitEnd();
    return;
  }
  documentOpen_ = true;
  checkQueue();
}

// The line goes to the job; the service is asked again once its last
// answer has grown old.
// The lines go to the job when the service is to be asked again, or when
// they fill JobLines: each write is a call on the helper thread, so one a
// line would cost a thread's round trip a line for nothing the service
// could tell sooner.
void CupsPrinterPort::lineEnded() {
  if (PrintServiceWait::Clock::now() - lastAsked_ < kStatusInterval) return;
  if (writePending()) checkQueue();
}

// A write that fails leaves the job's connection broken: what the service
// says about the queue tells why, and a service that still answers has
// refused the document, a fault.
bool CupsPrinterPort::writePending() {
  const std::string& pending = lines_.pending();
  if (pending.empty()) return true;
  wait_.startRequest();
  http_status_t written = HTTP_STATUS_ERROR;
  ask([&] { written = cups().cupsWriteRequestData(service_->job.get(), pending.data(), pending.size()); });
  lines_.clear();
  if (written == HTTP_STATUS_CONTINUE) return true;
  keepSystemMessage();
  documentOpen_ = false;
  checkQueue();
  if (!tellsTrouble(status_)) {
    status_.fault = true;
    report_.cause = kRefusedDocument;
  }
  return false;
}

void CupsPrinterPort::checkQueue() {
  if (wait_.timedOut()) {
    status_ = PrinterStatus{};
    status_.timedOut = true;
    report_.cause = notAnswering();
    return;
  }
  wait_.startRequest();
  PrintQueueReport report;
  if (service_->status)
    ask([&] { report = askPrintQueue(service_->status.get(), service_->queueUri, service_->jobId); });
  lastAsked_ = PrintServiceWait::Clock::now();
  status_ = printerStatusFromQueue(report);
  report_.cause = report.answered ? queueTrouble(report) : unanswered(report.failure);
  noteWaitEnd();
}

void CupsPrinterPort::noteServiceMissing() {
  const std::string address = printServiceAddress();
  if (address.empty()) {
    report_.cause = "no print service: libcups is not installed";
    report_.hint = "install libcups2 to print through the print service, or answer f to write to a file";
    return;
  }
  report_.cause = "no print service answered at " + address;
  report_.hint =
      "start the print service, as with sudo systemctl start cups, or name a running one in CUPS_SERVER";
}

std::string CupsPrinterPort::notAnswering() const {
  return "the print service at " + printServiceAddress() + " did not answer within " + seconds();
}

// A wait that ran out cut the connection: the time-out is what happened.
std::string CupsPrinterPort::unanswered(const std::string& failure) const {
  if (wait_.timedOut() || failure.empty()) return notAnswering();
  return "the print service at " + printServiceAddress() + " " + failure;
}

// The service answered that it has none, or did not answer the question.
std::string CupsPrinterPort::noDefaultPrinter(const std::string& failure) const {
  if (wait_.timedOut() || !failure.empty()) return unanswered(failure);
  return "the print service at " + printServiceAddress() + " has no default printer";
}

std::string CupsPrinterPort::seconds() const {
  return std::to_string((wait_.answerTimeout().count() + 999) / 1000) + " s";
}

// What libcups says of a failed request; nothing when the wait cut it, as
// libcups then tells only of the cut connection.
void CupsPrinterPort::keepSystemMessage() {
  const bool cut = wait_.timedOut() || wait_.interruptedBy() != 0;
  report_.systemMessage = cut ? std::string() : lastRequestError(service_->job.get(), serviceError_);
}

// A wait cut short by an ending signal tells only that: the run ends by it.
void CupsPrinterPort::noteWaitEnd() {
  if (wait_.interruptedBy() == 0) return;
  status_ = PrinterStatus{};
  status_.interruptedBy = wait_.interruptedBy();
}

void CupsPrinterPort::confirm() {
  if (!documentOpen_) return;
  if (writePending()) checkQueue();
  if (documentOpen_ && !tellsTrouble(status_)) closeDocument();
}

// The document's end, and the service's answer to it under the deadline of
// any request: a run does not end normally on a document that the service
// did not take.
void CupsPrinterPort::closeDocument() {
  documentOpen_ = false;
  lines_.finish();
  wait_.startRequest();
  ipp_status_t answer = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
  ask([&] { answer = cups().cupsFinishDocument(service_->job.get(), service_->destination->name); });
  const std::string failure = requestFailure(service_->job.get());
  if (failure.empty() && !wait_.timedOut() && wait_.interruptedBy() == 0) {
    if (answer <= IPP_STATUS_OK_EVENTS_COMPLETE) return;
    keepSystemMessage();
    status_.fault = true;
    report_.cause = kRefusedDocument;
    return;
  }
  keepSystemMessage();
  status_.timedOut = true;
  report_.cause = unanswered(failure);
  noteWaitEnd();
}

// A service that let a wait run out, or kept the run waiting when an ending
// signal came, is not waited for again: the job is abandoned with the
// connections. Otherwise the job gets its document, within the grace that
// an ending signal leaves.
void CupsPrinterPort::finish() {
  if (documentOpen_ && !wait_.timedOut() && wait_.interruptedBy() == 0) {
    wait_.startFinishing();
    lines_.finish();
    if (writePending())
      ask([&] { cups().cupsFinishDocument(service_->job.get(), service_->destination->name); });
  }
  documentOpen_ = false;
  service_.reset();
}

}  // namespace rr
