// The yardstick of the program's start: a static program that writes one
// line, a question's worth, and ends. Nothing of the C++ library runs.
#include <unistd.h>

int main() {
  static const char kLine[] = "Do you want wnat the long or short printout (l/s)? \n";
  return ::write(1, kLine, sizeof kLine - 1) == static_cast<ssize_t>(sizeof kLine - 1) ? 0 : 1;
}
