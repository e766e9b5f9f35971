// Keeps descriptors 0, 1 and 2 taken for the whole run.
#pragma once

namespace rr {

// Opens /dev/null as each of standard input, output and error that the
// program was started without. Otherwise the next file opened would take
// the free number: the output file as descriptor 1 would get the screen's
// transcript mixed into the reports.
void reserveStandardDescriptors();

}  // namespace rr
