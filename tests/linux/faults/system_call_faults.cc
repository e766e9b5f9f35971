// Faults in the built program's own system calls, preloaded into it
// (LD_PRELOAD) by the end-to-end tests, each planned by a variable of the
// environment and off without it:
//   ROSTER_FAULT_FSTAT=NAME:N:ERRNO      the N-th fstat() (from 1) of a
//       descriptor open on a file called NAME fails with ERRNO;
//   ROSTER_FAULT_FTRUNCATE=N:ERRNO[:SIG] the first N ftruncate() calls fail
//       with ERRNO, leaving the file as it is; with SIG, each sends the
//       process that signal first, as a signal that cuts the call short;
//   ROSTER_FAULT_WRITE=NAME:N:ERRNO[:SIG]  the N-th write() to a file
//       called NAME fails with ERRNO, writing nothing (with SIG, sending
//       the process that signal first); a write made by syscall(SYS_write),
//       as the program makes its own, counts as one;
//   ROSTER_FAULT_READ=NAME:N:ERRNO    the N-th read() of a file called NAME
//       fails with ERRNO, reading nothing.
// The name of a descriptor's file is read from Linux's /proc.
#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

struct Plan {
  std::string name;
  int call = 0;
  int error = 0;
  int signal = 0;
};

// "NAME:N:ERRNO" (with a name) or "N:ERRNO[:SIG]"; nothing planned when
// the variable is not set.
Plan planOf(const char* variable, bool named) {
  Plan plan;
  const char* text = std::getenv(variable);
  if (text == nullptr) return plan;
  std::string rest(text);
  if (named) {
    const std::size_t colon = rest.find(':');
    plan.name = rest.substr(0, colon);
    rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
  }
  if (std::sscanf(rest.c_str(), "%d:%d:%d", &plan.call, &plan.error, &plan.signal) < 2) plan = Plan{};
  return plan;
}

bool namesFile(int fd, const std::string& name) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t length = ::readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  const std::string file(path);
  return file == name || file.ends_with("/" + name);
}

template <typename Function>
Function next(const char* symbol) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, symbol));
}

}  // namespace

extern "C" int fstat(int fd, struct stat* status) {
  static const Plan plan = planOf("ROSTER_FAULT_FSTAT", true);
  static std::atomic<int> seen{0};
  static const auto real = next<int (*)(int, struct stat*)>("fstat");
  if (plan.call > 0 && namesFile(fd, plan.name) && ++seen == plan.call) {
    errno = plan.error;
    return -1;
  }
  return real(fd, status);
}

extern "C" int ftruncate(int fd, off_t length) {
  static const Plan plan = planOf("ROSTER_FAULT_FTRUNCATE", false);
  static std::atomic<int> seen{0};
  static const auto real = next<int (*)(int, off_t)>("ftruncate");
  if (++seen <= plan.call) {
    if (plan.signal != 0) ::kill(::getpid(), plan.signal);
    errno = plan.error;
    return -1;
  }
  return real(fd, length);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
  static const Plan plan = planOf("ROSTER_FAULT_WRITE", true);
  static std::atomic<int> seen{0};
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  if (plan.call > 0 && fd > 2 && namesFile(fd, plan.name) && ++seen == plan.call) {
    if (plan.signal != 0) ::kill(::getpid(), plan.signal);
    errno = plan.error;
    return -1;
  }
  return real(fd, bytes, count);
}

// A write goes to write() above, with its faults; any other call to the C
// library's syscall() with six arguments, which that one reads whether
// they were passed or not.
extern "C" long syscall(long number, ...) {
  static const auto real = next<long (*)(long, ...)>("syscall");
  va_list arguments;
  va_start(arguments, number);
  if (number == SYS_write) {
    const auto fd = static_cast<int>(va_arg(arguments, long));
    const void* bytes = va_arg(arguments, const void*);
    const auto count = va_arg(arguments, size_t);
    va_end(arguments);
    return write(fd, bytes, count);
  }
  long argument[6];
  for (long& each : argument) each = va_arg(arguments, long);
  va_end(arguments);
  return real(number, argument[0], argument[1], argument[2], argument[3], argument[4], argument[5]);
}

extern "C" ssize_t read(int fd, void* bytes, size_t count) {
  static const Plan plan = planOf("ROSTER_FAULT_READ", true);
  static std::atomic<int> seen{0};
  static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
  if (plan.call > 0 && fd > 2 && namesFile(fd, plan.name) && ++seen == plan.call) {
    errno = plan.error;
    return -1;
  }
  return real(fd, bytes, count);
}
