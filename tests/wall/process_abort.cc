// fails: abort.* is unavailable: the core ends no process
// The C library's abort, called without std:: from the core's namespace.
#include <cstdlib>

namespace rr {
void breach() { abort(); }
}  // namespace rr
