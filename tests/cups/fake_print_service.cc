// A fake print service for the printing tests: a small server on a Unix
// socket that speaks just enough IPP over HTTP for the requests that
// roster-report makes (CUPS-Get-Default, Get-Printer-Attributes,
// Create-Job, Send-Document, Get-Job-Attributes, Cancel-Job), and that
// misbehaves on demand. Its one printer is a raw queue, so that a job's
// document is the run's bytes as they are, unless --driver is given. It needs no root: a run reaches
// it through CUPS_SERVER=SOCKET, with HOME and CUPS_SERVERROOT set to empty
// folders so that no lpoptions file of the machine's names another default.
//
//   fake-print-service SOCKET [OPTION...]
//
// One option per way to misbehave; they combine:
//   --trickle      every answer goes out one byte every 50 ms (the 100
//                  Continue that a request asks for too)
//   --endless      every answer is an HTTP header that never ends: a
//                  header line after another, one byte every 50 ms (the
//                  100 Continue goes out at once)
//   --silent       every request is read whole and never answered, not
//                  even with a 100 Continue
//   --from N       --trickle, --endless and --silent begin at the N-th
//                  request (default 1), so that a job can be made first
//   --to N         and end after the N-th (default never)
//   --close-at N   at the N-th request (once its operation is read), every
//                  connection closes and the service quits without a word,
//                  as one that is killed mid-job; the socket file stays
//   --hostile      the printer's name, its state reasons and the status
//                  message of every answer carry what must never reach a
//                  terminal raw: U+202E, U+2028, ESC sequences (a CSI, an
//                  OSC 52 that would set the clipboard), a lone byte 0x9B
//                  and U+009B; a reason ends in -error, so the queue is at
//                  fault
//   --refuse-jobs  Create-Job is answered client-error-not-possible
//   --driver       the printer has a driver (its make and model is not the
//                  raw queue's), so that the program asks for its paper
//                  before it makes the job; the document is then text
//   --paper W,L,LEFT,RIGHT,TOP,BOTTOM
//                  the printer's default paper and its margins, in
//                  hundredths of a millimetre, any int (a nonsense answer
//                  too); without it the printer tells no paper
// And where it listens:
//   --tcp          on a free TCP port of 127.0.0.1 instead of a Unix socket;
//                  SOCKET is then a file that gets the port's number
// And to watch it:
//   --printer NAME the default printer's name (default "fake")
//   --log FILE     a line per request as its operation is read: the
//                  request's number, its operation, and "misbehaving" when
//                  a mode applies to it; a Create-Job's line ends with the
//                  text layout it asks for ("cpi=12 lpi=6 page-left=18 ...")
//   --jobs DIR     each job's document is written to DIR/job-ID as it comes
//   --attributes FILE  each Create-Job's job attributes, a line each:
//                  "name=value", an integer in decimal, every other value
//                  as its bytes, a further value after a comma
//
// A Get-Printer-Attributes request for a printer of another name than the
// default printer's is answered client-error-not-found, as a service that
// does not know the queue answers it.
//
// Requests are numbered from 1 across all connections, in the order their
// operations are read. The socket appears under its name only once the
// service listens (it is bound under another name and renamed), so a test
// waits for the file. The service runs until it is killed or --close-at
// ends it; each connection has a thread of its own, so that the program's
// two connections (the job's document stays open on one) are served side
// by side.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// IPP operations, status codes, and the tags used here (RFC 8010, CUPS).
constexpr int kCreateJob = 0x0005;
constexpr int kSendDocument = 0x0006;
constexpr int kCancelJob = 0x0008;
constexpr int kGetJobAttributes = 0x0009;
constexpr int kGetPrinterAttributes = 0x000B;
constexpr int kCupsGetDefault = 0x4001;
constexpr int kSuccessfulOk = 0x0000;
constexpr int kNotPossible = 0x0404;
constexpr int kNotFound = 0x0406;
constexpr int kOperationNotSupported = 0x0501;
constexpr std::uint8_t kOperationGroup = 0x01;
constexpr std::uint8_t kJobGroup = 0x02;
constexpr std::uint8_t kEndOfAttributes = 0x03;
constexpr std::uint8_t kPrinterGroup = 0x04;
constexpr std::uint8_t kInteger = 0x21;
constexpr std::uint8_t kBoolean = 0x22;
constexpr std::uint8_t kEnum = 0x23;
constexpr std::uint8_t kRange = 0x33;
constexpr std::uint8_t kText = 0x41;
constexpr std::uint8_t kName = 0x42;
constexpr std::uint8_t kKeyword = 0x44;
constexpr std::uint8_t kUri = 0x45;
constexpr std::uint8_t kBeginCollection = 0x34;
constexpr std::uint8_t kEndCollection = 0x37;
constexpr std::uint8_t kMemberName = 0x4A;
constexpr std::uint8_t kCharset = 0x47;
constexpr std::uint8_t kLanguage = 0x48;
constexpr int kPrinterIdle = 3;
constexpr int kJobProcessing = 5;

constexpr auto kByteInterval = 50ms;

// Every kind of character that a terminal would act on, one after another.
constexpr std::string_view kHostile =
    "\xE2\x80\xAE"                // U+202E, right-to-left override
    "txt.exe"                     //
    "\xE2\x80\xA8"                // U+2028, line separator
    "\x1B[2J\x1B[31m"             // CSI: clear the screen, red
    "\x1B]52;c;cm0gLXJmIH4K\x07"  // OSC 52: set the clipboard
    "\x9B"
    "6n"  // a lone C1 CSI byte: where is the cursor?
    "\xC2\x9B"
    "1m";  // U+009B, the same CSI as a character

struct Settings {
  std::string socket;
  bool trickle = false;
  bool endless = false;
  bool silent = false;
  int from = 1;
  int to = 0;
  int closeAt = 0;
  bool hostile = false;
  bool refuseJobs = false;
  bool driver = false;
  bool tcp = false;
  std::string printer = "fake";
  std::string log;
  std::string jobs;
  std::string attributes;
  std::vector<int> paper;  // width, length, left, right, top, bottom; empty when not told
};

Settings settings;
std::atomic<int> requestCount{0};
std::atomic<int> jobCount{0};
std::mutex logMutex;

void logLine(const std::string& line) {
  if (settings.log.empty()) return;
  const std::lock_guard<std::mutex> lock(logMutex);
  if (FILE* file = std::fopen(settings.log.c_str(), "a")) {
    std::fprintf(file, "%s\n", line.c_str());
    std::fclose(file);
  }
}

void keepAttributes(const std::string& lines) {
  if (settings.attributes.empty()) return;
  const std::lock_guard<std::mutex> lock(logMutex);
  if (FILE* file = std::fopen(settings.attributes.c_str(), "a")) {
    std::fputs(lines.c_str(), file);
    std::fclose(file);
  }
}

const char* operationName(int operation) {
  switch (operation) {
    case kCreateJob: return "Create-Job";
    case kSendDocument: return "Send-Document";
    case kCancelJob: return "Cancel-Job";
    case kGetJobAttributes: return "Get-Job-Attributes";
    case kGetPrinterAttributes: return "Get-Printer-Attributes";
    case kCupsGetDefault: return "CUPS-Get-Default";
    default: return "other";
  }
}

// One client's connection: buffered reads, and writes at the pace the mode sets.
class Connection {
 public:
  explicit Connection(int fd) : fd_(fd) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { ::close(fd_); }

  // The next line without its CR LF; nothing at the end of the input.
  std::optional<std::string> line() {
    for (;;) {
      if (const std::size_t end = buffer_.find("\r\n"); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 2);
        return line;
      }
      if (!fill()) return std::nullopt;
    }
  }

  // Exactly `count` bytes, or nothing at the end of the input.
  std::optional<std::string> bytes(std::size_t count) {
    while (buffer_.size() < count) {
      if (!fill()) return std::nullopt;
    }
    std::string bytes = buffer_.substr(0, count);
    buffer_.erase(0, count);
    return bytes;
  }

  // Writes at once, or a byte every kByteInterval; false once the client is gone.
  bool write(std::string_view bytes, bool slowly) {
    if (!slowly) return sendAll(bytes);
    for (const char byte : bytes) {
      if (!sendAll(std::string_view(&byte, 1))) return false;
      std::this_thread::sleep_for(kByteInterval);
    }
    return true;
  }

 private:
  bool fill() {
    char chunk[4096];
    for (;;) {
      const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
      if (got > 0) {
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return true;
      }
      if (got < 0 && errno == EINTR) continue;
      return false;
    }
  }

  bool sendAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  int fd_;
  std::string buffer_;
};

// An HTTP request's head: the headers that matter here, names in lower case.
struct RequestHead {
  std::map<std::string, std::string> headers;
  bool chunked() const {
    const auto it = headers.find("transfer-encoding");
    return it != headers.end() && it->second.find("chunked") != std::string::npos;
  }
  bool expectsContinue() const { return headers.contains("expect"); }
  std::size_t contentLength() const {
    const auto it = headers.find("content-length");
    return it != headers.end() ? std::strtoul(it->second.c_str(), nullptr, 10) : 0;
  }
};

std::optional<RequestHead> readHead(Connection& connection) {
  std::optional<std::string> line = connection.line();
  if (!line) return std::nullopt;
  RequestHead head;
  while ((line = connection.line()) && !line->empty()) {
    const std::size_t colon = line->find(':');
    if (colon == std::string::npos) continue;
    std::string name = line->substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t value = line->find_first_not_of(' ', colon + 1);
    head.headers[name] = value == std::string::npos ? "" : line->substr(value);
  }
  if (!line) return std::nullopt;
  return head;
}

// What a request asks, read from the start of its IPP message.
struct IppRequest {
  int operation = 0;
  std::uint32_t requestId = 0;
  int jobId = 0;
  std::string printerUri;
  std::string jobAttributes;  // "name=value" lines of the job group
  std::size_t length = 0;     // of the attributes: what follows is the document
  std::string layout;         // the text filter's options asked for: "cpi=12 lpi=6 ..."
};

// The options of a job's text layout, in the order the log shows them.
bool isLayoutOption(std::string_view name) {
  return name == "cpi" || name == "lpi" || name.starts_with("page-");
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string integerAt(std::string_view bytes, std::size_t at) {
  return std::to_string(static_cast<std::int32_t>(bigEndian(bytes, at, 4)));
}

// A value as the attributes file shows it: numbers in decimal, a range
// as "LOW-HIGH", a boolean as true or false, every other value as its bytes.
std::string valueText(std::uint8_t tag, std::string_view bytes) {
  if ((tag == kInteger || tag == kEnum) && bytes.size() == 4) return integerAt(bytes, 0);
  if (tag == kRange && bytes.size() == 8) return integerAt(bytes, 0) + "-" + integerAt(bytes, 4);
  if (tag == kBoolean && bytes.size() == 1) return bytes[0] != 0 ? "true" : "false";
  return std::string(bytes);
}

// The request, once the message holds all its attributes.
std::optional<IppRequest> parseIpp(std::string_view message) {
  if (message.size() < 9) return std::nullopt;
  IppRequest request;
  request.operation = static_cast<int>(bigEndian(message, 2, 2));
  request.requestId = bigEndian(message, 4, 4);
  std::size_t at = 8;
  std::string name;
  std::uint8_t group = 0;
  while (at < message.size()) {
    const auto tag = static_cast<std::uint8_t>(message[at]);
    if (tag == kEndOfAttributes) {
      if (!request.jobAttributes.empty()) request.jobAttributes += '\n';
      request.length = at + 1;
      return request;
    }
    if (tag < 0x10) {  // the start of a group
      group = tag;
      ++at;
      continue;
    }
    if (at + 3 > message.size()) return std::nullopt;
    const std::size_t nameLength = bigEndian(message, at + 1, 2);
    if (at + 3 + nameLength + 2 > message.size()) return std::nullopt;
    if (nameLength > 0) name = message.substr(at + 3, nameLength);
    const std::size_t valueAt = at + 3 + nameLength + 2;
    const std::size_t valueLength = bigEndian(message, valueAt - 2, 2);
    if (valueAt + valueLength > message.size()) return std::nullopt;
    if (isLayoutOption(name)) {
      const std::string value =
          tag == kInteger && valueLength == 4
              ? std::to_string(static_cast<std::int32_t>(bigEndian(message, valueAt, 4)))
              : std::string(message.substr(valueAt, valueLength));
      if (!request.layout.empty()) request.layout += ' ';
      request.layout.append(name).append("=").append(value);
    }
    if (name == "job-id" && tag == kInteger && valueLength == 4) {
      request.jobId = static_cast<int>(bigEndian(message, valueAt, 4));
    }
    if (name == "printer-uri" && tag == kUri) request.printerUri = message.substr(valueAt, valueLength);
    if (group == kJobGroup) {
      const std::string value = valueText(tag, message.substr(valueAt, valueLength));
      if (nameLength > 0) {
        if (!request.jobAttributes.empty()) request.jobAttributes += '\n';
        request.jobAttributes.append(name).append("=").append(value);
      } else {
        request.jobAttributes.append(",").append(value);
      }
    }
    at = valueAt + valueLength;
  }
  return std::nullopt;
}

class IppAnswer {
 public:
  IppAnswer(int status, std::uint32_t requestId) {
    bytes_ += "\x02";
    bytes_ += '\0';
    addNumber(static_cast<std::uint32_t>(status), 2);
    addNumber(requestId, 4);
    group(kOperationGroup);
    add(kCharset, "attributes-charset", "utf-8");
    add(kLanguage, "attributes-natural-language", "en");
  }
  void group(std::uint8_t tag) { bytes_ += static_cast<char>(tag); }
  void add(std::uint8_t tag, std::string_view name, std::string_view value) {
    bytes_ += static_cast<char>(tag);
    addNumber(static_cast<std::uint32_t>(name.size()), 2);
    bytes_ += name;
    addNumber(static_cast<std::uint32_t>(value.size()), 2);
    bytes_ += value;
  }
  // A further value of the attribute just added.
  void addValue(std::uint8_t tag, std::string_view value) { add(tag, "", value); }
  void addInteger(std::uint8_t tag, std::string_view name, int value) {
    std::string bytes;
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
    add(tag, name, bytes);
  }
  void addBoolean(std::string_view name, bool value) {
    add(kBoolean, name, value ? "\x01" : std::string_view("\0", 1));
  }
  std::string end() {
    bytes_ += static_cast<char>(kEndOfAttributes);
    return bytes_;
  }

 private:
  void addNumber(std::uint32_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
      bytes_ += static_cast<char>((value >> shift) & 0xFF);
  }
  std::string bytes_;
};

std::string printerName() {
  return settings.hostile ? settings.printer + std::string(kHostile) : settings.printer;
}

// media-col-default: the paper's size and the printer's margins on it.
void addPaper(IppAnswer& answer) {
  const auto member = [&](std::string_view name, int value) {
    answer.add(kMemberName, "", name);
    answer.addInteger(kInteger, "", value);
  };
  answer.add(kBeginCollection, "media-col-default", "");
  answer.add(kMemberName, "", "media-size");
  answer.add(kBeginCollection, "", "");
  member("x-dimension", settings.paper[0]);
  member("y-dimension", settings.paper[1]);
  answer.add(kEndCollection, "", "");
  member("media-left-margin", settings.paper[2]);
  member("media-right-margin", settings.paper[3]);
  member("media-top-margin", settings.paper[4]);
  member("media-bottom-margin", settings.paper[5]);
  answer.add(kEndCollection, "", "");
}

void addPrinter(IppAnswer& answer) {
  answer.group(kPrinterGroup);
  answer.add(kName, "printer-name", printerName());
  answer.add(kUri, "printer-uri-supported", "ipp://localhost/printers/" + settings.printer);
  // A raw queue's jobs come byte for byte.
  answer.add(kText, "printer-make-and-model", settings.driver ? "Fake Text Printer" : "Local Raw Printer");
  answer.addInteger(kEnum, "printer-state", kPrinterIdle);
  if (settings.hostile) {
    answer.add(kKeyword, "printer-state-reasons", "none");
    answer.addValue(kKeyword, std::string(kHostile) + "-error");
  } else {
    answer.add(kKeyword, "printer-state-reasons", "none");
  }
  answer.addBoolean("printer-is-accepting-jobs", true);
  if (settings.paper.size() == 6) addPaper(answer);
}

void addJob(IppAnswer& answer, int jobId) {
  answer.group(kJobGroup);
  answer.addInteger(kInteger, "job-id", jobId);
  answer.add(kUri, "job-uri", "ipp://localhost/jobs/" + std::to_string(jobId));
  answer.addInteger(kEnum, "job-state", kJobProcessing);
}

// Whether the request names a printer that the service does not have.
bool otherPrinter(const IppRequest& request) {
  const std::string own = "/printers/" + settings.printer;
  return request.operation == kGetPrinterAttributes && !request.printerUri.empty() &&
         !request.printerUri.ends_with(own);
}

std::string ippAnswer(const IppRequest& request) {
  const bool refused = request.operation == kCreateJob && settings.refuseJobs;
  int status = refused ? kNotPossible : kSuccessfulOk;
  if (otherPrinter(request)) return IppAnswer(kNotFound, request.requestId).end();
  const bool known = request.operation == kCreateJob || request.operation == kSendDocument ||
                     request.operation == kCancelJob || request.operation == kGetJobAttributes ||
                     request.operation == kGetPrinterAttributes || request.operation == kCupsGetDefault;
  if (!known) status = kOperationNotSupported;
  IppAnswer answer(status, request.requestId);
  if (settings.hostile) answer.add(kText, "status-message", "refused " + std::string(kHostile));
  if (refused || !known) return answer.end();
  switch (request.operation) {
    case kCupsGetDefault:
    case kGetPrinterAttributes: addPrinter(answer); break;
    case kCreateJob: addJob(answer, ++jobCount); break;
    case kSendDocument:
    case kGetJobAttributes: addJob(answer, request.jobId); break;
    default: break;
  }
  return answer.end();
}

// Reads a request's body, handing each piece to `take` as it comes; false
// when the connection ends first.
template <typename Take>
bool readBody(Connection& connection, const RequestHead& head, Take take) {
  if (!head.chunked()) {
    const std::optional<std::string> body = connection.bytes(head.contentLength());
    if (!body) return false;
    take(*body);
    return true;
  }
  for (;;) {
    const std::optional<std::string> size = connection.line();
    if (!size) return false;
    const std::size_t length = std::strtoul(size->c_str(), nullptr, 16);
    if (length == 0) {
      std::optional<std::string> trailer;
      while ((trailer = connection.line()) && !trailer->empty()) {
      }
      return trailer.has_value();
    }
    const std::optional<std::string> chunk = connection.bytes(length);
    if (!chunk || !connection.line()) return false;
    take(*chunk);
  }
}

void serve(int fd) {
  Connection connection(fd);
  for (;;) {
    const std::optional<RequestHead> head = readHead(connection);
    if (!head) return;
    // Numbered, logged and acted on once the operation is known.
    int number = 0;
    bool misbehaving = false;
    std::string message;
    std::optional<IppRequest> request;
    FILE* document = nullptr;
    const auto start = [&] {
      number = ++requestCount;
      misbehaving = number >= settings.from && (settings.to == 0 || number <= settings.to) &&
                    (settings.trickle || settings.endless || settings.silent);
      logLine(std::to_string(number) + " " + operationName(request->operation) +
              (misbehaving ? " misbehaving" : "") + (request->layout.empty() ? "" : " " + request->layout));
      if (number == settings.closeAt) std::_Exit(0);
      if (head->expectsContinue() && !(misbehaving && settings.silent)) {
        connection.write("HTTP/1.1 100 Continue\r\n\r\n", misbehaving && settings.trickle);
      }
      if (request->operation == kCreateJob) keepAttributes(request->jobAttributes);
      if (request->operation == kSendDocument && !settings.jobs.empty()) {
        document = std::fopen((settings.jobs + "/job-" + std::to_string(request->jobId)).c_str(), "wb");
      }
    };
    const auto keep = [&](std::string_view bytes) {
      if (document == nullptr || bytes.empty()) return;
      std::fwrite(bytes.data(), 1, bytes.size(), document);
      std::fflush(document);
    };
    const auto take = [&](const std::string& piece) {
      if (request) return keep(piece);
      message += piece;
      request = parseIpp(message);
      if (!request) return;
      start();
      keep(std::string_view(message).substr(request->length));
    };
    const bool whole = readBody(connection, *head, take);
    if (document != nullptr) std::fclose(document);
    if (!whole) return;
    if (!request) return;  // not IPP: nothing to say to it
    if (misbehaving && settings.silent) continue;
    if (misbehaving && settings.endless) {
      if (!connection.write("HTTP/1.1 200 OK\r\n", true)) return;
      while (connection.write("X-Wait: 1\r\n", true)) {
      }
      return;
    }
    const std::string body = ippAnswer(*request);
    const std::string answer =
        "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\n\r\n" + body;
    if (!connection.write(answer, misbehaving && settings.trickle)) return;
  }
}

[[noreturn]] void usage(const char* problem) {
  std::fprintf(
      stderr,
      "fake-print-service: %s\nusage: fake-print-service SOCKET [--trickle] [--endless] [--silent] "
      "[--from N] [--to N] [--close-at N] [--hostile] [--refuse-jobs] [--driver] [--paper W,L,LEFT,RIGHT,TOP,"
      "BOTTOM] [--tcp] [--printer NAME] [--log FILE] [--jobs DIR] [--attributes FILE]\n",
      problem);
  std::exit(2);
}

Settings parse(int argc, char** argv) {
  if (argc < 2) usage("no socket given");
  Settings parsed;
  parsed.socket = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string_view option = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage("an option lacks its value");
      return argv[++i];
    };
    if (option == "--trickle") {
      parsed.trickle = true;
    } else if (option == "--endless") {
      parsed.endless = true;
    } else if (option == "--silent") {
      parsed.silent = true;
    } else if (option == "--from") {
      parsed.from = std::atoi(value().c_str());
    } else if (option == "--to") {
      parsed.to = std::atoi(value().c_str());
    } else if (option == "--close-at") {
      parsed.closeAt = std::atoi(value().c_str());
    } else if (option == "--hostile") {
      parsed.hostile = true;
    } else if (option == "--refuse-jobs") {
      parsed.refuseJobs = true;
    } else if (option == "--driver") {
      parsed.driver = true;
    } else if (option == "--tcp") {
      parsed.tcp = true;
    } else if (option == "--printer") {
      parsed.printer = value();
    } else if (option == "--log") {
      parsed.log = value();
    } else if (option == "--jobs") {
      parsed.jobs = value();
    } else if (option == "--attributes") {
      parsed.attributes = value();
    } else if (option == "--paper") {
      std::string sizes = value();
      for (char* at = sizes.data(); parsed.paper.size() < 6;) {
        char* end = nullptr;
        parsed.paper.push_back(static_cast<int>(std::strtol(at, &end, 10)));
        if (end == at || (*end != ',' && *end != '\0')) usage("--paper takes six whole numbers");
        at = *end == ',' ? end + 1 : end;
      }
    } else {
      usage("unknown option");
    }
  }
  return parsed;
}

// Listens on the Unix socket SOCKET, which appears once it listens.
int listenOnSocket() {
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string bound = settings.socket + ".binding";
  if (bound.size() >= sizeof address.sun_path) usage("the socket's path is too long");
  std::memcpy(address.sun_path, bound.c_str(), bound.size() + 1);
  ::unlink(bound.c_str());
  if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 16) != 0 || ::rename(bound.c_str(), settings.socket.c_str()) != 0) {
    return -1;
  }
  return listener;
}

// Listens on a free port of 127.0.0.1, whose number the file SOCKET gets
// once it listens.
int listenOnTcp() {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 16) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return -1;
  }
  const std::string written = settings.socket + ".writing";
  FILE* file = std::fopen(written.c_str(), "w");
  if (file == nullptr) return -1;
  std::fprintf(file, "%d\n", ntohs(address.sin_port));
  if (std::fclose(file) != 0 || ::rename(written.c_str(), settings.socket.c_str()) != 0) return -1;
  return listener;
}

}  // namespace

int main(int argc, char** argv) {
  settings = parse(argc, argv);
  std::signal(SIGPIPE, SIG_IGN);
  const int listener = settings.tcp ? listenOnTcp() : listenOnSocket();
  if (listener < 0) {
    std::perror("fake-print-service");
    return 1;
  }
  for (;;) {
    const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      std::perror("fake-print-service: accept");
      return 1;
    }
    std::thread(serve, client).detach();
  }
}
