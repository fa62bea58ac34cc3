// di1-cli: runs the simulated instrument without a window. Commands come one
// a line from a script file or standard input; '#' starts a comment.
//
//   di1-cli [--data-dir DIR] [--echo] [SCRIPT]
//   di1-cli [--data-dir DIR] --soak N [--seed S]
//   di1-cli [--data-dir DIR] lesson-check N [de|en]
//
// Without --data-dir the data files come from the working directory, or,
// when it holds none, from the installed data folder beside the program.
// --echo writes each command as "> command" before its output, so that a
// recorded output reads as a session. --soak runs N random events instead
// of a script and checks the instrument after each (see soak.h).
// lesson-check plays a tutorial lesson's reference keys from a fresh start
// and confirms every step on the panel (see lesson_check.h).

#include <iostream>

#include "cli/lesson_check.h"
#include "cli/script.h"
#include "cli/script_input.h"
#include "cli/soak.h"
#include "core/device/data_location.h"
#include "core/package_info.h"
#include "core/shell/startup.h"
#include "core/util/message_text.h"

namespace {

constexpr const char* kUsage =
    "usage: di1-cli [--data-dir DIR] [--echo] [SCRIPT]\n"
    "       di1-cli [--data-dir DIR] --soak N [--seed S]\n"
    "       di1-cli [--data-dir DIR] lesson-check N [de|en]\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Help() {
  std::cout << kUsage
            << "Runs the DI1 simulator without a window; commands come one a line from\n"
               "SCRIPT or standard input ('#' starts a comment).\n"
               "\n"
               "  --data-dir DIR  read ZEraza.da1 and ZEraza.da2 from DIR (default: the\n"
               "                  working directory, else the installed data folder)\n"
               "  --echo          write each command as \"> command\" before its output\n"
               "  --soak N        run N random panel events, checking the instrument after\n"
               "                  each; exit 1 with the seed and event number on a fault\n"
               "  --seed S        the soak's random seed (default 1)\n"
               "  lesson-check N [de|en]\n"
               "                  play lesson N's reference keys from a fresh start and\n"
               "                  check every step; exit 1 when a step fails\n"
               "  --help          print this help and exit\n"
               "  --version       print the version and exit\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir;
  std::string scriptPath;
  bool echo = false;
  long long soakEvents = -1;
  long long soakSeed = 1;
  int checkLesson = -1;
  bool checkEnglish = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--data-dir" && i + 1 < argc) {
      dataDir = argv[++i];
    } else if (arg == "--echo") {
      echo = true;
    } else if ((arg == "--soak" || arg == "--seed") && i + 1 < argc) {
      long long& target = arg == "--soak" ? soakEvents : soakSeed;
      try {
        target = di1::cli::ParseNumber(argv[++i]);
      } catch (const di1::cli::CommandError&) {
        return Usage();
      }
      if (target < 0) return Usage();
    } else if (arg == "lesson-check" && i + 1 < argc && scriptPath.empty() && checkLesson < 0) {
      const std::string n = argv[++i];
      if (n.size() > 2 || n.empty() || n.find_first_not_of("0123456789") != std::string::npos) return Usage();
      checkLesson = std::stoi(n);
      if (checkLesson < 1 || checkLesson > 11) return Usage();
      if (i + 1 < argc && (std::string(argv[i + 1]) == "de" || std::string(argv[i + 1]) == "en"))
        checkEnglish = std::string(argv[++i]) == "en";
    } else if (arg == "--help" || arg == "-h") {
      return Help();
    } else if (arg == "--version") {
      std::cout << "di1-cli " << di1::kPackageVersion << "\n";
      return 0;
    } else if (scriptPath.empty() && !arg.empty() && arg[0] != '-') {
      scriptPath = arg;
    } else {
      return Usage();
    }
  }
  if (soakEvents >= 0 && (echo || !scriptPath.empty())) return Usage();
  if (checkLesson >= 0 && (echo || !scriptPath.empty() || soakEvents >= 0)) return Usage();
  if (dataDir.empty()) dataDir = di1::FindDataDir(".", di1::ProgramDir(argv[0])).string();

  di1::cli::ScriptInput scriptInput(scriptPath);
  if (!scriptInput.opened()) {
    std::cerr << di1::ShownInMessage("cannot open " + scriptPath + " (" + scriptInput.failure() + ")")
              << "\n";
    return 2;
  }
  std::istream script(&scriptInput);

  di1::Host host;
  // Standard output is flushed first so that a message stays in place among
  // the echoed commands when both streams go to one file.
  host.fatal = [](const std::string& text) {
    std::cout.flush();
    std::cerr << text << "\n";
  };
  host.warn = [](const std::string& text) {
    std::cout.flush();
    std::cerr << text << "\n";
  };

  const di1::cli::CommandTable table = di1::cli::AllCommands();

  di1::cli::Runner runner;
  runner.sim = di1::MakeSimulator(host);
  runner.sim->dataDir = dataDir;
  runner.out = &std::cout;

  try {
    if (checkLesson >= 0) return di1::cli::RunLessonCheck(runner, checkLesson, checkEnglish, std::cout);
    di1::StartSimulator(*runner.sim);
    di1::SyncTimers(runner.clock, *runner.sim);
    if (soakEvents >= 0)
      return di1::cli::RunSoak(runner, static_cast<uint64_t>(soakEvents), static_cast<uint64_t>(soakSeed),
                               std::cout, std::cerr);
  } catch (const di1::FatalError&) {
    return 1;  // the message is already on standard error
  }
  const int status = di1::cli::RunScript(runner, table, script, echo, std::cerr);
  if (status == 0 && !scriptInput.failure().empty()) {
    // A read that failed (a folder given as the script, a disk error) is
    // not the end of the script.
    std::cout.flush();
    const std::string name = scriptPath.empty() ? "standard input" : scriptPath;
    std::cerr << di1::ShownInMessage("cannot read " + name + " (" + scriptInput.failure() + ")") << "\n";
    return 2;
  }
  if (status == 0 && !std::cout.flush()) {
    std::cerr << "cannot write standard output\n";
    return 2;
  }
  return status;
}
