/*
 * Judges a terminal by its name alone, querying nothing.
 */
#include "console/terminal_kind.h"

namespace rr {

// Matches are whole and case-sensitive: "dumb-x" counts as able.
bool terminalCanDraw(std::string_view term) { return !term.empty() && term != "dumb" && term != "unknown"; }

}  // namespace rr
