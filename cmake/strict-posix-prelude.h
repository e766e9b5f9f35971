// Read first by every file of the portability check (system/CMakeLists.txt),
// which compiles system/posix/ against POSIX.1-2008 alone. Debian's
// libstdc++ was configured for glibc with GNU extensions, and its own
// headers call what a strict POSIX view hides: <memory> reaches futex
// waits through syscall(), <mutex> calls pthread_cond_clockwait. Without
// this header the check fails in the standard library's headers, not in
// ours. It switches those fast paths off, so that only the project's own
// calls meet the strict view. The check compiles and never links, so no
// built program uses the changed library code.
#pragma once

#if __has_include(<bits/c++config.h>)
#include <bits/c++config.h>
#undef _GLIBCXX_HAVE_LINUX_FUTEX
#undef _GLIBCXX_USE_PTHREAD_COND_CLOCKWAIT
#undef _GLIBCXX_USE_PTHREAD_MUTEX_CLOCKLOCK
#undef _GLIBCXX_USE_PTHREAD_RWLOCK_CLOCKLOCK
#endif
