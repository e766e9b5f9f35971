// fails: not a constant expression
// A text known only at run time, such as a pilot's name, does not compile
// as the program's own text: it is written as the roster's bytes.
#include <string_view>

#include "output/channel.h"

namespace rr {
void breach(Channel& out, std::string_view name) { out.writeText(name); }
}  // namespace rr
