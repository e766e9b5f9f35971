// A console file that includes a header of a system folder.
#include "posix/fd_stream.h"
