// Writes a sample roster file of invented pilots. It never replaces an
// existing file unless told to: a real roster lost is a career lost. Its
// messages never echo the file name, whose bytes could drive the terminal.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "sample_roster.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: make-sample-roster [--force] [--pilots N] [FILE]\n"
    "Write a roster of invented pilots to FILE (default ROSTER.DAT).\n"
    "\n"
    "  --pilots N  N pilots (1 to 255), the sample's over and over;\n"
    "              without it, the sample's dozen slots\n"
    "  --force     replace FILE when it exists (never done otherwise)\n"
    "  --help      show this help and exit\n";

constexpr int kUsageError = 2;

struct Request {
  std::string path = "ROSTER.DAT";
  int pilots = 0;
  bool force = false;
  bool help = false;
  std::string problem;  // what is wrong with the arguments, if anything
};

std::optional<int> pilotCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 255) return {};
  return value;
}

Request parse(int argc, char** argv) {
  Request request;
  bool havePath = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--help") {
      request.help = true;
    } else if (argument == "--force") {
      request.force = true;
    } else if (argument == "--pilots") {
      const auto count = i + 1 < argc ? pilotCount(argv[++i]) : std::nullopt;
      if (!count) {
        request.problem = "--pilots needs a number from 1 to 255";
        return request;
      }
      request.pilots = *count;
    } else if (argument.starts_with('-')) {
      request.problem = "unknown option";
      return request;
    } else if (havePath) {
      request.problem = "only one FILE";
      return request;
    } else {
      request.path = argument;
      havePath = true;
    }
  }
  return request;
}

}  // namespace

int main(int argc, char** argv) {
  const Request request = parse(argc, argv);
  if (!request.problem.empty()) {
    std::cerr << "make-sample-roster: " << request.problem << " (see make-sample-roster --help)\n";
    return kUsageError;
  }
  if (request.help) {
    std::cout << kUsage;
    return std::cout.flush() ? 0 : 1;
  }
  // A dangling link counts as there: writing through it would create its target.
  std::error_code ignored;
  if (!request.force && std::filesystem::symlink_status(request.path, ignored).type() !=
                            std::filesystem::file_type::not_found) {
    std::cerr << "make-sample-roster: the file is already there; nothing written (--force replaces it)\n";
    return 1;
  }
  const auto roster =
      request.pilots > 0 ? rr::sample::manyPilots(request.pilots) : rr::sample::samplePilots();
  std::ofstream file(request.path, std::ios::binary | std::ios::trunc);
  file << rr::sample::rosterBytes(roster);
  if (!file.flush()) {
    std::cerr << "make-sample-roster: cannot write the file\n";
    return 1;
  }
  return 0;
}
