#include "cli/script.h"

#include <algorithm>
#include <string>
#include <vector>

namespace di1::cli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The words of line[0, end) into `words`, reusing its strings' room: a
// script of thousands of lines allocates nothing per line.
void SplitWords(const std::string& line, size_t end, std::vector<std::string>& words) {
  size_t n = 0;
  for (size_t i = 0; i < end;) {
    while (i < end && IsBlank(line[i])) ++i;
    if (i == end) break;
    const size_t start = i;
    while (i < end && !IsBlank(line[i])) ++i;
    if (n == words.size()) words.emplace_back();
    words[n++].assign(line, start, i - start);
  }
  words.resize(n);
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

int RunScript(Runner& runner, const CommandTable& table, std::istream& script, bool echo, std::ostream& err) {
  std::ostream& out = *runner.out;
  try {
    std::string line;
    std::vector<std::string> words, argWords;
    auto lastFound = table.end();
    int lineNo = 0;
    for (LineRead read; (read = ReadLine(script, line)) != LineRead::kEnd;) {
      ++lineNo;
      if (read == LineRead::kTooLong) {
        out.flush();
        err << "line " << lineNo << ": longer than " << kMaxScriptLine << " characters\n";
        return 2;
      }
      SplitWords(line, std::min(line.find('#'), line.size()), words);
      if (words.empty()) continue;
      if (echo) {
        out << ">";
        for (const std::string& w : words) out << ' ' << w;
        out << '\n';
      }
      // Scripts run the same command line after line: the last one found is
      // tried first (the table does not change while the script runs).
      if (lastFound == table.end() || lastFound->first != words[0]) lastFound = table.find(words[0]);
      const auto it = lastFound;
      const int args = static_cast<int>(words.size()) - 1;
      try {
        if (it == table.end()) throw CommandError("unknown command '" + words[0] + "'");
        const auto& cmd = it->second;
        if (args < cmd.minArgs || args > cmd.maxArgs) throw CommandError("usage: " + cmd.usage);
        argWords.assign(words.begin() + 1, words.end());
        cmd.run(runner, argWords);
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
