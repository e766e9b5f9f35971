// Keeps descriptors 0, 1 and 2 taken for the whole run, and looks at each
// of them once.
#pragma once

#include <array>

#include "posix/descriptor_look.h"

namespace rr {

// Opens /dev/null as each of standard input, output and error that the
// program was started without. Otherwise the next file opened would take
// the free number: the output file as descriptor 1 would get the screen's
// transcript mixed into the reports. Returns the look at each of the three,
// which the streams and the check of the output file share.
std::array<DescriptorLook, 3> reserveStandardDescriptors();

}  // namespace rr
