// A console file that reads a clock of its own.
#include <chrono>
