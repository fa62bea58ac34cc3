#include "desktop/command_line.h"

namespace di1::desktop {

DesktopOptions ParseDesktopOptions(const std::vector<std::string>& args) {
  DesktopOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.showHelp = true;
    } else if (arg == "--version") {
      options.showVersion = true;
    } else if (arg == "--data-dir") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        options.error = "--data-dir needs a folder";
        return options;
      }
      options.dataDir = args[++i];
    } else {
      options.error = "unknown option '" + arg + "'";
      return options;
    }
  }
  return options;
}

std::string DesktopHelpText() {
  return "usage: di1sim [--data-dir DIR]\n"
         "The desktop simulator of the DI1 glider flight computer's front panel.\n"
         "\n"
         "  --data-dir DIR  read ZEraza.da1 and ZEraza.da2 from DIR (default: the\n"
         "                  working directory, else the installed data folder)\n"
         "  --help          print this help and exit\n"
         "  --version       print the version and exit\n";
}

}  // namespace di1::desktop
