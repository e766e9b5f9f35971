// compiles
// What plain core code needs stays: strings, containers, algorithms,
// to_chars, exceptions, the headers of the threads' tools, and the names of
// the C library's calls used as the core's own (a member called time or
// exit, a function called time, a variable called system).
#include <algorithm>
#include <array>
#include <charconv>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <semaphore>
#include <set>
#include <shared_mutex>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

class Run {
 public:
  int time() const { return time_; }
  bool exit(int status) {
    time_ += status;
    return status == 0;
  }
  void abort() { time_ = 0; }
  int clock = 0;

 private:
  int time_ = 0;
};

namespace rr {
int time(const Run& run) { return run.time(); }
}  // namespace rr

std::string plain(Run& system) {
  system.exit(1);
  std::map<std::string, int> counts{{"a", rr::time(system)}};
  std::unordered_map<std::string, int> names{{"b", system.clock}};
  std::vector<int> values{3, 1, 2};
  std::sort(values.begin(), values.end());
  std::array<char, 32> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), 2.5, std::chars_format::fixed, 3).ptr;
  const auto kept = std::make_unique<std::optional<std::variant<int, std::string>>>(std::string("x"));
  if (counts.size() + names.size() != 2 || !kept->has_value()) throw std::runtime_error("unreachable");
  system.abort();
  return std::string(digits.data(), end) + std::to_string(values.back());
}
