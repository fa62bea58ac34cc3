#pragma once
// The desktop program's command-line options. Plain C++, so --help and
// --version work before a window system is reached.

#include <string>
#include <vector>

namespace di1::desktop {

struct DesktopOptions {
  std::string dataDir;       // --data-dir DIR; empty: look it up
  bool showHelp = false;     // --help / -h
  bool showVersion = false;  // --version
  std::string error;         // what was wrong with the arguments; empty when all was fine
};

// `args` without the program's name. The first problem ends the parse.
DesktopOptions ParseDesktopOptions(const std::vector<std::string>& args);

// The usage line and the options, one a line.
std::string DesktopHelpText();

}  // namespace di1::desktop
