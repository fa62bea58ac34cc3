#include "cli/script.h"

#include <sstream>
#include <string>
#include <vector>

namespace di1::cli {
namespace {

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

}  // namespace

CommandTable AllCommands() {
  CommandTable table;
  RegisterDeviceCommands(table);
  RegisterScreenCommands(table);
  RegisterPanelCommands(table);
  RegisterRestartCommand(table);
  return table;
}

int RunScript(Runner& runner, const CommandTable& table, std::istream& script, bool echo,
              std::ostream& err) {
  std::ostream& out = *runner.out;
  try {
    std::string line;
    int lineNo = 0;
    while (std::getline(script, line)) {
      ++lineNo;
      if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
      std::vector<std::string> words = SplitWords(line);
      if (words.empty()) continue;
      if (echo) {
        out << ">";
        for (const std::string& w : words) out << ' ' << w;
        out << '\n';
      }
      auto it = table.find(words[0]);
      const int args = static_cast<int>(words.size()) - 1;
      try {
        if (it == table.end()) throw CommandError("unknown command '" + words[0] + "'");
        const auto& cmd = it->second;
        if (args < cmd.minArgs || args > cmd.maxArgs) throw CommandError("usage: " + cmd.usage);
        cmd.run(runner, {words.begin() + 1, words.end()});
        SyncTimers(runner.clock, *runner.sim);
      } catch (const CommandError& e) {
        out.flush();
        err << "line " << lineNo << ": " << ClippedMessage(e.what()) << "\n";
        return 2;
      }
    }
  } catch (const FatalError&) {
    return 1;  // the message is already on standard error
  }
  return 0;
}

}  // namespace di1::cli
