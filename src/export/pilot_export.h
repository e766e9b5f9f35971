// One pilot as the export writes him: every column, each value as his
// stats sheet shows it (the same functions give both), without the
// sentence around it.
#pragma once

#include <string>
#include <string_view>

#include "export/export_writer.h"
#include "reports/reports.h"

namespace rr {

// The values of slot `slot`'s pilot, in the columns' order. A value for
// which the tables hold no text is given as its number.
void exportPilot(int slot, const Pilot& pilot, ExportWriter& writer);

// The name's bytes as text: the NUL bytes and the blanks after the name
// dropped, each other byte as the code page's glyph, as the UTF-8 output
// file shows it, so that a name's control bytes are letters here too.
std::string exportedName(std::string_view bytes);

// The aircraft's name without the sheet's article: "Sopwith Camel" of
// " Sopwith Camel", "Airco DH-2" of "n Airco DH-2"; an entry without an
// article ("s assigned") keeps the sheet's whole word, "as assigned".
std::string aircraftName(std::string_view entry);

}  // namespace rr
