#pragma once
// The help text builder: the instrument's help screen for the current page
// and selected field, read from the help text streams in ROM image B.

#include <string>

namespace di1 {

struct Simulator;

struct HelpState {
  std::string text;      // UTF-8, lines end in "\r\n"
  bool visible = false;  // the help flag: the help window is open
};

// Rebuilds sim.help.text for the current page and the selected field.
void BuildHelpText(Simulator& sim);

}  // namespace di1
