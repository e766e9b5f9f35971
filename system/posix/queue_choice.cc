#include "posix/queue_choice.h"

#include <fcntl.h>
#include <unistd.h>

#include <strings.h>
#include <cstdlib>

#include "posix/interrupted_calls.h"

namespace rr {
namespace {

// An lpoptions file is a few lines; a longer one is read this far only.
constexpr std::size_t kLongestFile = std::size_t{64} * 1024;
constexpr std::string_view kBlanks = " \t";

// The file's text, up to kLongestFile bytes; empty when it cannot be read.
// Opened without waiting, as libcups would read it for the same choice: a
// FIFO in its place gives what its writer has sent, if anything, and a
// device no more than kLongestFile bytes.
std::string fileText(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {};
  std::string text(kLongestFile, '\0');
  std::size_t got = 0;
  while (got < text.size()) {
    const ssize_t n =
        madeAgainIfInterrupted([&] { return ::read(fd, text.data() + got, text.size() - got); });
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  text.resize(got);
  return text;
}

NamedQueue fromVariable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return {};
  return {value, NamedQueue::Source::Variable, variable};
}

NamedQueue fromLpoptions(const std::string& path) {
  std::string name = lpoptionsDefault(fileText(path));
  if (name.empty()) return {};
  return {std::move(name), NamedQueue::Source::Lpoptions, path};
}

std::string_view trimmedStart(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

}  // namespace

std::string NamedQueue::instance() const {
  const std::size_t slash = name.find('/');
  return slash == std::string::npos ? std::string() : name.substr(slash + 1);
}

std::string NamedQueue::namedByWords() const {
  if (source == Source::Lpoptions) return "named as the default in " + namedBy;
  return "named by " + namedBy;
}

std::string lpoptionsDefault(std::string_view text) {
  constexpr std::string_view kKeyword = "default";
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = trimmedStart(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.size() <= kKeyword.size() || kBlanks.find(line[kKeyword.size()]) == std::string_view::npos ||
        ::strncasecmp(line.data(), kKeyword.data(), kKeyword.size()) != 0) {
      continue;
    }
    line = trimmedStart(line.substr(kKeyword.size()));
    line = line.substr(0, line.find_first_of(" \t\r"));
    if (!line.empty()) return std::string(line);
  }
  return {};
}

NamedQueue namedQueue(const std::optional<NamedPrinter>& commandLine) {
  if (commandLine) return {commandLine->name, NamedQueue::Source::CommandLine, commandLine->option};
  if (NamedQueue named = fromVariable("LPDEST"); named.named()) return named;
  if (NamedQueue named = fromVariable("PRINTER"); named.named() && named.name != "lp") return named;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    if (NamedQueue named = fromLpoptions(std::string(home) + "/.cups/lpoptions"); named.named()) return named;
  }
  const char* root = std::getenv("CUPS_SERVERROOT");
  return fromLpoptions(std::string(root != nullptr && *root != '\0' ? root : "/etc/cups") + "/lpoptions");
}

}  // namespace rr
