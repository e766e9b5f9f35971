// The C library's calls that reach the machine, closed in the core and the
// console. The build forces this header into every one of their files
// (src/CMakeLists.txt, roster_wall()); a system folder's files do not get
// it. Such code belongs in system/posix/ or system/windows/, behind an
// interface of src/platform/, which main hands in.
//
// The standard headers whose purpose is the machine (the streams, files,
// clocks, threads, signals, the locale) are closed to src/ by the include
// check, src/wall/check_layers.cmake, which names each one and why. But
// other standard headers bring along the C library's declarations: <string>
// declares std::printf, <memory> declares ::write. This header closes the
// C calls among them that a core file could call by mistake. Each is
// declared again as unavailable, so a call fails to compile and names the
// call and the reason. A name is left free: a member, a variable or a
// function of the core called time, exit or system compiles. What this
// list leaves out (::write, std::cout reached through another header, a
// clock) fails the symbol check of the built libraries with its name
// (tests/check_core_symbols.sh).
#pragma once

// IWYU pragma: begin_keep
#include <cstdio>
#include <cstdlib>
#include <ctime>
// IWYU pragma: end_keep

// The same function declared again with the attribute, and named again in
// std, so that clang also sees the attribute through std::. A declared name
// takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ROSTER_CLOSED_CALL(call, why)                      \
  __attribute__((unavailable(why))) decltype(::call) call; \
  namespace std {                                          \
  using ::call;                                            \
  }
// NOLINTEND(bugprone-macro-parentheses)

// With optimisation, glibc defines some of these calls inline in its own
// headers (putchar, fgets ...), and clang takes no attribute after a
// definition. There the call stays open to the compiler; GCC's builds and
// the symbol check still refuse it.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wignored-attributes"
#endif

ROSTER_CLOSED_CALL(getenv, "the core reads no environment: main hands in what it needs")
ROSTER_CLOSED_CALL(system, "the core runs no command")

ROSTER_CLOSED_CALL(exit, "the core ends no process: the run returns to main, a failure throws a RunStop")
ROSTER_CLOSED_CALL(_Exit, "the core ends no process: the run returns to main, a failure throws a RunStop")
ROSTER_CLOSED_CALL(abort, "the core ends no process: the run returns to main, a failure throws a RunStop")

ROSTER_CLOSED_CALL(time, "the core keeps no time: a time that matters is handed in by a system folder")
ROSTER_CLOSED_CALL(clock, "the core keeps no time: a time that matters is handed in by a system folder")
ROSTER_CLOSED_CALL(localtime, "the core keeps no time: a time that matters is handed in by a system folder")
ROSTER_CLOSED_CALL(gmtime, "the core keeps no time: a time that matters is handed in by a system folder")
ROSTER_CLOSED_CALL(mktime, "the core keeps no time: a time that matters is handed in by a system folder")
ROSTER_CLOSED_CALL(ctime, "the core keeps no time: a time that matters is handed in by a system folder")

ROSTER_CLOSED_CALL(fopen, "files are opened through the platform's FileSystem")
ROSTER_CLOSED_CALL(freopen, "files are opened through the platform's FileSystem")
ROSTER_CLOSED_CALL(tmpfile, "files are opened through the platform's FileSystem")
ROSTER_CLOSED_CALL(remove, "files are reached through the platform's FileSystem")
ROSTER_CLOSED_CALL(rename, "files are reached through the platform's FileSystem")
ROSTER_CLOSED_CALL(fread, "files are read through the platform's FileSystem")

ROSTER_CLOSED_CALL(printf, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(vprintf, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(fprintf, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(vfprintf, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(puts, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(fputs, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(putchar, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(fputc, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(fwrite, "text goes out through a platform TextStream")
ROSTER_CLOSED_CALL(perror, "text goes out through a platform TextStream")

ROSTER_CLOSED_CALL(scanf, "keys come in through the platform's Keyboard")
ROSTER_CLOSED_CALL(getchar, "keys come in through the platform's Keyboard")
ROSTER_CLOSED_CALL(fgets, "keys come in through the platform's Keyboard")

#if defined(__clang__)
#pragma clang diagnostic pop
#endif

#undef ROSTER_CLOSED_CALL
