// One idle Wine process for the whole test run, started before the tests
// and outside their pipes, so that Wine's helper processes are up already
// and no test waits for them to go. Writes READY_FILE once it runs, then
// lives until TOKEN_FILE is removed (or an hour has passed).
//   wine-keepalive TOKEN_FILE READY_FILE
#include <windows.h>

#include <fstream>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::ofstream(argv[2]) << "ready\n";
  constexpr int kPollMs = 100;
  constexpr int kLongestLifeMs = 60 * 60 * 1000;
  for (int lived = 0; lived < kLongestLifeMs; lived += kPollMs) {
    if (GetFileAttributesA(argv[1]) == INVALID_FILE_ATTRIBUTES) return 0;
    Sleep(kPollMs);
  }
  return 0;
}
