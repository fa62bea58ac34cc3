#pragma once
// The headless runner: a simulator, a virtual clock and a table of commands
// read one a line from a script or standard input.

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/panel/virtual_clock.h"
#include "core/simulator.h"

namespace di1::cli {

struct Runner {
  std::unique_ptr<Simulator> sim;
  VirtualClock clock;
  std::ostream* out = nullptr;
};

// Thrown by a command for a bad argument; the runner reports "line N: what".
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Command {
  std::string usage;  // e.g. "get LABEL"
  int minArgs = 0;
  int maxArgs = 0;
  std::function<void(Runner&, const std::vector<std::string>&)> run;
};

using CommandTable = std::map<std::string, Command>;

// Each group of commands registers itself into the table.
void RegisterDeviceCommands(CommandTable& table);  // get, getbyte, set
void RegisterScreenCommands(CommandTable& table);  // screen, cursor, help, status, png, pbm
void RegisterPanelCommands(CommandTable& table);   // key, knob, wait, state, ...
void RegisterRestartCommand(CommandTable& table);  // restart

// Parses a whole signed number or throws CommandError.
long long ParseNumber(const std::string& text);

// The longest `wait` or `hold`: a day of virtual time. A longer one is a bad
// argument; within it every timer tick is delivered.
constexpr long long kMaxWaitMs = 24LL * 60 * 60 * 1000;

// RAM index of a label of the symbol table; an unknown label is a bad
// argument of the command (the program goes on to its next line only in
// the instrument's own view: there a missing label is fatal).
int32_t KnownLabel(Runner& r, const std::string& label);

// A message as the runner shows it: control characters escaped, cut at 120
// characters (ShownInMessage, shared with the assembler).
std::string ClippedMessage(const std::string& message);

}  // namespace di1::cli
