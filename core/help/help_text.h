#pragma once
// The help text builder: the instrument's help screen for the current page
// and selected field, read from the help text streams in ROM image B.

#include <string>

#include "core/util/read_record.h"

namespace di1 {

struct Simulator;

struct HelpState {
  std::string text;      // UTF-8, lines end in "\r\n"
  bool visible = false;  // the help flag: the help window is open
  // What the last build read: while none of it changed, `text` is what a
  // new build would give.
  ReadRecord reads;
  uint64_t builds = 0;  // help texts built since creation
};

// Rebuilds sim.help.text for the current page and the selected field (or
// keeps it, when nothing the last build read has changed).
void BuildHelpText(Simulator& sim);

}  // namespace di1
