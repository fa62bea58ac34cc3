// The headless runner's script loop and command parser (RunScript with every
// command but png, which writes files) on random scripts, each from the same
// started simulator.
//
// Checks: the script ends with status 0, 1 (the instrument's fatal message)
// or 2, and status 2 comes with one "line N: ..." message.
//
// Scripts that ask for more than a minute of virtual time in all are
// skipped: time passes tick by tick, and a long wait only makes the harness
// slow.

#include <sstream>

#include "cli/script.h"
#include "core/panel/virtual_clock.h"
#include "tests/fuzz/fuzz_support.h"

namespace di1::fuzz {
namespace {

constexpr long long kMaxVirtualMs = 60000;

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line.substr(0, line.find('#')));
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Virtual time the script's wait and hold commands ask for (stops counting
// past the limit).
long long AskedTime(const std::string& script) {
  std::istringstream in(script);
  std::string line;
  long long total = 0;
  while (total <= kMaxVirtualMs && std::getline(in, line)) {
    const std::vector<std::string> w = Words(line);
    const std::string* ms = nullptr;
    if (w.size() == 2 && w[0] == "wait") ms = &w[1];
    if (w.size() == 3 && w[0] == "hold") ms = &w[2];
    if (!ms) continue;
    try {
      const long long value = cli::ParseNumber(*ms);
      if (value > 0) total += value > kMaxVirtualMs ? kMaxVirtualMs + 1 : value;
    } catch (const cli::CommandError&) {
    }
  }
  return total;
}

}  // namespace
}  // namespace di1::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  const Simulator& base = ReferenceSimulator();
  static const cli::CommandTable table = [] {
    cli::CommandTable t = cli::AllCommands();
    t.erase("png");
    return t;
  }();
  static cli::Runner runner = [] {
    cli::Runner r;
    r.sim = std::make_unique<Simulator>(ReferenceSimulator());
    SyncTimers(r.clock, *r.sim);
    return r;
  }();
  static const VirtualClock startClock = runner.clock;

  const std::string script(reinterpret_cast<const char*>(data), size);
  if (AskedTime(script) > kMaxVirtualMs) return -1;

  *runner.sim = base;
  runner.clock = startClock;
  std::ostringstream out, err;
  runner.out = &out;
  std::istringstream in(script);
  const int status = cli::RunScript(runner, table, in, false, err);

  if (status < 0 || status > 2) Finding("unexpected status " + std::to_string(status));
  const std::string message = err.str();
  if (status == 2 && (message.rfind("line ", 0) != 0 || message.find('\n') != message.size() - 1))
    Finding("a bad command without one line-N message: " + message);
  if (status != 2 && !message.empty()) Finding("a message without status 2: " + message);
  return 0;
}
