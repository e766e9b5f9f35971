// The error stop's message on the screen.
#pragma once

#include "failure/run_stop.h"
#include "output/channel.h"

namespace rr {

// An end of line, then "Error", the number in print style, " at pgm-ctr:"
// and the location in print style: "Error 5  at pgm-ctr: 11 ".
void showErrorStop(ScreenChannel& screen, const RunStop& stop);

}  // namespace rr
