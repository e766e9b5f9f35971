// fails: aTextOfTheProgramMustBePrintableAscii
// A text written in the program that holds a control byte does not compile
// as the program's own text, which the screen takes without looking at it.
#include "output/channel.h"

namespace rr {
void breach(Channel& out) { out.writeText("Hit RETURN\a"); }
}  // namespace rr
