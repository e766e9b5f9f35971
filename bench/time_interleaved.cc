// Times two commands run by turns, so that both see the same machine: the
// program and what it is measured against. Each run starts with
// posix_spawn, its standard input from the file given before it and its
// output to /dev/null, and is timed from the spawn to its end on the
// monotonic clock. Prints the median of each, the ratio of the medians,
// and the smallest and largest ratio of one run of each made back to back.
//   time-interleaved RUNS INPUT PROGRAM [ARGS...] -- INPUT FLOOR [ARGS...]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

double now() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

struct Command {
  const char* input;
  std::vector<char*> words;  // ended by a null
};

double runOnce(Command& command) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, command.input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  const double start = now();
  pid_t child = 0;
  if (posix_spawn(&child, command.words[0], &files, nullptr, command.words.data(), environ) != 0) {
    std::perror(command.words[0]);
    std::exit(2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const double end = now();
  posix_spawn_file_actions_destroy(&files);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not end cleanly\n", command.words[0]);
    std::exit(2);
  }
  return end - start;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) return 2;
  const int runs = std::atoi(argv[1]);
  char** const end = argv + argc;
  char** const split = std::find(argv + 3, end, std::string("--"));
  if (runs < 1 || end - split < 3) return 2;
  Command program{argv[2], std::vector<char*>(argv + 3, split)};
  Command floor{split[1], std::vector<char*>(split + 2, end)};
  program.words.push_back(nullptr);
  floor.words.push_back(nullptr);

  std::vector<double> programTimes, floorTimes, ratios;
  runOnce(program);  // warm the caches for both
  runOnce(floor);
  for (int run = 0; run < runs; ++run) {
    // Which goes first alternates, so that neither always follows the other.
    const bool programFirst = run % 2 == 0;
    const double first = runOnce(programFirst ? program : floor);
    const double second = runOnce(programFirst ? floor : program);
    programTimes.push_back(programFirst ? first : second);
    floorTimes.push_back(programFirst ? second : first);
    ratios.push_back(programTimes.back() / floorTimes.back());
  }
  const double programMedian = median(programTimes);
  const double floorMedian = median(floorTimes);
  std::printf("program_ms=%.3f floor_ms=%.3f ratio=%.3f min=%.3f max=%.3f\n", programMedian, floorMedian,
              programMedian / floorMedian, *std::min_element(ratios.begin(), ratios.end()),
              *std::max_element(ratios.begin(), ratios.end()));
  return 0;
}
