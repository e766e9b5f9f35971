// A library that the end-to-end tests preload into the built program to make
// two calls of the machine slow, as a network or a user-space file system
// makes them:
//   SLOW_LOOKUP_NAME=NAME SLOW_LOOKUP_MS=N
//       getaddrinfo() of NAME takes N ms, going on through signals as a
//       resolver does, and then finds 127.0.0.1
//   SLOW_OPEN_NAME=NAME SLOW_OPEN_MS=N
//       an open (or openat) of a path ending in NAME takes N ms and gives way to a
//       signal (EINTR), starting again from nothing the next time
//   SLOW_REALPATH_MS=N
//       realpath() takes N ms, going on through signals as the look-up of a
//       folder on a network file system does
// Every other call goes to the C library as it is.
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

namespace {

long millisecondsOf(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? std::atol(value) : 0;
}

bool endsWith(const char* text, const char* variable) {
  const char* tail = std::getenv(variable);
  if (text == nullptr || tail == nullptr || *tail == '\0') return false;
  const std::string_view whole(text);
  return whole.size() >= std::strlen(tail) && whole.substr(whole.size() - std::strlen(tail)) == tail;
}

timespec spanOf(long milliseconds) { return {milliseconds / 1000, (milliseconds % 1000) * 1000000}; }

// False when a signal cut the sleep short.
bool sleepFor(long milliseconds, bool throughSignals) {
  timespec left = spanOf(milliseconds);
  while (nanosleep(&left, &left) != 0) {
    if (!throughSignals) return false;
  }
  return true;
}

template <typename Call>
Call next(const char* name) {
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

using OpenCall = int (*)(const char*, int, ...);
using OpenAtCall = int (*)(int, const char*, int, ...);

mode_t modeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

// False, with errno EINTR, when a signal cut the slow open short.
bool waitedForOpen(const char* path) {
  if (endsWith(path, "SLOW_OPEN_NAME") && !sleepFor(millisecondsOf("SLOW_OPEN_MS"), false)) {
    errno = EINTR;
    return false;
  }
  return true;
}

int slowOpen(OpenCall real, const char* path, int flags, va_list arguments) {
  const mode_t mode = modeOf(flags, arguments);
  return waitedForOpen(path) ? real(path, flags, mode) : -1;
}

int slowOpenAt(OpenAtCall real, int folder, const char* path, int flags, va_list arguments) {
  const mode_t mode = modeOf(flags, arguments);
  return waitedForOpen(path) ? real(folder, path, flags, mode) : -1;
}

}  // namespace

extern "C" {

int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found) {
  using LookupCall = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  static const LookupCall real = next<LookupCall>("getaddrinfo");
  if (node != nullptr && std::getenv("SLOW_LOOKUP_NAME") != nullptr &&
      std::strcmp(node, std::getenv("SLOW_LOOKUP_NAME")) == 0) {
    sleepFor(millisecondsOf("SLOW_LOOKUP_MS"), true);
    node = "127.0.0.1";
  }
  return real(node, service, hints, found);
}

char* realpath(const char* path, char* resolved) {
  using RealpathCall = char* (*)(const char*, char*);
  static const RealpathCall real = next<RealpathCall>("realpath");
  if (std::getenv("SLOW_REALPATH_MS") != nullptr) sleepFor(millisecondsOf("SLOW_REALPATH_MS"), true);
  return real(path, resolved);
}

int open(const char* path, int flags, ...) {
  static const OpenCall real = next<OpenCall>("open");
  va_list arguments;
  va_start(arguments, flags);
  const int fd = slowOpen(real, path, flags, arguments);
  va_end(arguments);
  return fd;
}

int open64(const char* path, int flags, ...) {
  static const OpenCall real = next<OpenCall>("open64");
  va_list arguments;
  va_start(arguments, flags);
  const int fd = slowOpen(real, path, flags, arguments);
  va_end(arguments);
  return fd;
}

int openat(int folder, const char* path, int flags, ...) {
  static const OpenAtCall real = next<OpenAtCall>("openat");
  va_list arguments;
  va_start(arguments, flags);
  const int fd = slowOpenAt(real, folder, path, flags, arguments);
  va_end(arguments);
  return fd;
}

int openat64(int folder, const char* path, int flags, ...) {
  static const OpenAtCall real = next<OpenAtCall>("openat64");
  va_list arguments;
  va_start(arguments, flags);
  const int fd = slowOpenAt(real, folder, path, flags, arguments);
  va_end(arguments);
  return fd;
}

}  // extern "C"
