// compiles
// What plain core code needs stays: strings, containers, algorithms,
// to_chars, exceptions, formatting into a buffer, and names that only look
// like forbidden ones (a variable called system, a member called time).
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct Run {
  int time = 0;
  int exit = 0;
};

std::string plain(const Run& system) {
  std::map<std::string, int> counts{{"a", system.time}};
  std::unordered_map<std::string, int> names{{"b", system.exit}};
  std::vector<int> values{3, 1, 2};
  std::sort(values.begin(), values.end());
  std::array<char, 32> digits{};
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), 2.5, std::chars_format::fixed, 3).ptr;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", values.front());
  const auto kept = std::make_unique<std::optional<std::variant<int, std::string>>>(std::string(buffer));
  if (counts.size() + names.size() != 2 || !kept->has_value()) throw std::runtime_error("unreachable");
  return std::string(digits.data(), end) + std::to_string(values.back());
}
