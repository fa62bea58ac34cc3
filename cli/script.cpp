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

enum class LineRead { kLine, kEnd, kTooLong };

// One line without its line end, like std::getline, but never more than
// kMaxScriptLine characters: a longer line is not read on.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const auto c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) return line.empty() ? LineRead::kEnd : LineRead::kLine;
    if (c == '\n') return LineRead::kLine;
    if (line.size() == kMaxScriptLine) return LineRead::kTooLong;
    line += static_cast<char>(c);
  }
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
    for (LineRead read; (read = ReadLine(script, line)) != LineRead::kEnd;) {
      ++lineNo;
      if (read == LineRead::kTooLong) {
        out.flush();
        err << "line " << lineNo << ": longer than " << kMaxScriptLine << " characters\n";
        return 2;
      }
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
