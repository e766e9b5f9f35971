// The printer through the system print service: the queue that -P names,
// else the user's default; one job per run, created by the first byte and
// streamed a line at a time, with the options of -n and -o as lp hands
// them over.
//
// A queue that prints the bytes as they are (one without a driver, or one
// set to print raw) gets the channel's bytes unchanged. Every other queue
// has a driver whose text filter reads a UTF-8 text document: it gets the
// bytes as the screen shows them, without the closing form feed and line
// end that would start a page nothing fills.
//
// The status is the service's last word on the queue and the job. The
// service is asked as the job starts, then at a line end when the last
// answer is older than kStatusInterval (the lines since go to the job just
// before, or sooner when they fill 4 KiB), and once more when the printing is
// confirmed at the end of the run: a spooler holds the job anyway, so
// asking more often would only slow the run, and a failure that the
// service reports still stops the run within about a quarter of a second.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "console/job_lines.h"
#include "console/preferred_printer_port.h"
#include "platform/program_options.h"
#include "posix/cups_service.h"
#include "posix/print_service_wait.h"
#include "posix/queue_choice.h"

namespace rr {

class CupsPrinterPort : public FindablePrinterPort {
 public:
  static constexpr std::chrono::milliseconds kStatusInterval{200};

  // answerTimeout bounds every wait for one answer of the service;
  // commandLine is the queue that -P names, over every default; job what
  // -n and -o ask of the job.
  CupsPrinterPort(std::chrono::milliseconds answerTimeout, std::optional<NamedPrinter> commandLine,
                  JobSettings job = {});
  ~CupsPrinterPort() override;

  // True when the service answers and has the queue that -P, the
  // environment or an lpoptions file names, or else a default destination;
  // also when such a name does not lead to a queue: that is then an
  // error, not a reason to print elsewhere.
  bool find() override;
  // The queue of -P, asked for as lp -d asks: missing only when the service
  // answers that it does not know it. A service that does not answer in
  // time is not waited for again by the run's printing.
  PrinterCheck checkNamedPrinter() override;
  void send(std::string_view bytes) override { take(bytes, false); }
  void sendLayout(std::string_view bytes) override { take(bytes, true); }
  PrinterStatus status() override { return status_; }
  // Hands what was sent to the job, asks the service about it and, when
  // all is well, closes the document and waits for the service to take it.
  void confirm() override;
  // The queue, the job, and what the service said of the last failure.
  PrinterReport report() const override { return report_; }
  // Hands what was sent to the job and closes its document; abandons the
  // job at once when the service has stopped answering.
  void finish() override;

 private:
  struct Service;  // the connections and the destination

  bool noDestination(const NamedQueue& named, bool serviceAnswered, const std::string& failure);
  bool nameNotLookedUp(const NamedQueue& named);
  void take(std::string_view bytes, bool layout);
  void startJob();
  void lineEnded();
  bool writePending();
  void checkQueue();
  void closeDocument();
  void keepSystemMessage();
  void noteWaitEnd();
  template <typename Call>
  void ask(Call call);
  // Says that no print service answered, and how to start or name one.
  void noteServiceMissing();
  // Words for the line on standard error: where the service was looked for.
  std::string notAnswering() const;
  std::string unanswered(const std::string& failure) const;
  std::string noDefaultPrinter(const std::string& failure) const;
  std::string seconds() const;

  PrintServiceWait wait_;
  ServiceError serviceError_;  // libcups's words on the last request
  std::optional<NamedPrinter> commandLine_;
  JobSettings job_;
  std::unique_ptr<Service> service_;
  JobLines lines_;  // what was sent since the last line end, as the document holds it
  PrinterStatus status_;
  PrintServiceWait::Clock::time_point lastAsked_;
  PrinterReport report_;
  bool jobTried_ = false;
  bool documentOpen_ = false;
};

}  // namespace rr
