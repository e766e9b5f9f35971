// Read first by every file of the portability check (system/CMakeLists.txt).
// GCC's libstdc++ on glibc is configured for GNU extensions and, without
// them, reaches for calls that a strict POSIX.1-2008 view hides (futex
// waits, clock-timed waits). Its own fast paths are switched off here, so
// that only the project's own calls meet that view. The check compiles and
// never links.
#pragma once

#if __has_include(<bits/c++config.h>)
#include <bits/c++config.h>
#undef _GLIBCXX_HAVE_LINUX_FUTEX
#undef _GLIBCXX_USE_PTHREAD_COND_CLOCKWAIT
#undef _GLIBCXX_USE_PTHREAD_MUTEX_CLOCKLOCK
#undef _GLIBCXX_USE_PTHREAD_RWLOCK_CLOCKLOCK
#endif
