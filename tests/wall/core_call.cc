// fails symbols: rr::printStyle
// A call into the core declared by hand, without an include: the console's
// own symbol check, which reads the console library alone, refuses it.
#include <string>

namespace rr {
std::string printStyle(long long value);
std::string breach() { return printStyle(7); }
}  // namespace rr
