/*
 * Writes a stop's two numbers and their labels as separate items, each fitted to the line.
 */
#include "output/error_stop.h"

namespace rr {

void showErrorStop(ScreenChannel& screen, const RunStop& stop) {
  screen.endLine();
  screen.writeText("Error");
  screen.writeNumber(stop.error);
  screen.writeText(" at pgm-ctr:");
  screen.writeNumber(stop.location);
}

}  // namespace rr
