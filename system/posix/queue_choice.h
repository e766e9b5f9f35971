// Which print service queue a run prints on, chosen by the rules by which
// libcups finds a user's default destination, and what named it: so that
// a queue the service lacks is an error that says where its name came
// from, rather than a reason to print somewhere else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/program_options.h"

namespace rr {

struct NamedQueue {
  enum class Source { None, CommandLine, Variable, Lpoptions };
  std::string name;  // "QUEUE" or "QUEUE/INSTANCE"; empty when a variable is set but empty
  Source source = Source::None;
  std::string namedBy;  // "-P", "--printer", "LPDEST", "PRINTER" or the lpoptions file's path

  bool named() const { return source != Source::None; }
  // A variable set but empty: it names no queue to ask for.
  bool namedEmpty() const { return named() && name.empty(); }
  // The queue's name without its instance, and the instance (empty when none).
  std::string queue() const { return name.substr(0, name.find('/')); }
  std::string instance() const;
  // What named the queue, in words for the line on standard error.
  std::string namedByWords() const;
};

// The first of: the queue of -P; LPDEST, when set, then PRINTER, when set
// and not "lp" (a variable set but empty names an empty queue, as libcups
// reads it); the Default line of the user's lpoptions file
// ($HOME/.cups/lpoptions), then of the system's ($CUPS_SERVERROOT, else
// /etc/cups). Nothing named when none of them names a queue: the print
// service's own default is then the one.
NamedQueue namedQueue(const std::optional<NamedPrinter>& commandLine);

// The queue that an lpoptions file's text names as the default: the first
// line "Default NAME[/INSTANCE] [options]", the keyword in any case; empty
// when none does.
std::string lpoptionsDefault(std::string_view text);

}  // namespace rr
