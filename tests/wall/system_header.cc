// fails: posix/fd_stream.h.*(No such file|not found)
// A header of a system folder, which the core's include root does not reach.
#include "posix/fd_stream.h"
