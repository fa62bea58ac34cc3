#pragma once
// The runner's script loop: one command a line, '#' starts a comment, words
// separated by blanks. Shared by di1-cli and the fuzz harness of the runner.

#include <istream>
#include <ostream>

#include "cli/runner.h"

namespace di1::cli {

// The longest script line: far beyond any command, short enough that a
// line of megabytes is refused before it is read whole.
constexpr size_t kMaxScriptLine = 4096;

// Every command group registered: device, screen and panel commands.
CommandTable AllCommands();

// Runs the script's commands on a started runner. With `echo` each command is
// written as "> command" before its output. A bad command or argument is
// reported on `err` as "line N: what" and ends the script with status 2, as
// does a line longer than kMaxScriptLine; a
// fatal message of the instrument (already shown through the host) ends it
// with status 1; a script that runs to its end gives 0.
int RunScript(Runner& runner, const CommandTable& table, std::istream& script, bool echo, std::ostream& err);

}  // namespace di1::cli
