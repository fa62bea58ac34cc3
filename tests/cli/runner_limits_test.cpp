// The runner as a script author meets it: bad arguments end the run with
// "line N: message" and status 2, whatever the argument looks like.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct RunResult {
  int status = -1;
  std::string out, err;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RunResult RunScript(const std::string& script) {
  const std::string base = "/tmp/di1-runner-limits-" + std::to_string(::getpid());
  std::ofstream(base + ".cli", std::ios::binary) << script;
  const std::string command = std::string("cd '") + DI1_BUILD_DIR + "' && ./di1-cli '" + base + ".cli' > '" +
                              base + ".out' 2> '" + base + ".err'";
  const int status = std::system(command.c_str());
  RunResult run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(base + ".out");
  run.err = ReadAll(base + ".err");
  return run;
}

TEST(RunnerLimits, BadArgumentsEndTheRunWithTheirLine) {
  struct Case {
    std::string script;
    std::string err;
  } cases[] = {
      {"wait 1100\nwait 86400001\n", "line 2: time out of range 0..86400000: 86400001\n"},
      {"wait 100000000000\n", "line 1: time out of range 0..86400000: 100000000000\n"},
      {"hold UP 9223372036854775807\n", "line 1: time out of range 0..86400000: 9223372036854775807\n"},
      {"hold DN -1\n", "line 1: time must not be negative: -1\n"},
      {"wait 1100\nget nosuchlabel\n", "line 2: unknown label 'nosuchlabel'\n"},
      {"getbyte nosuchlabel\n", "line 1: unknown label 'nosuchlabel'\n"},
      {"set nosuchlabel 1\n", "line 1: unknown label 'nosuchlabel'\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunScript(c.script);
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_EQ(run.err, c.err) << c.script;
  }
}

TEST(RunnerLimits, TheLongestWaitAndHoldAreAccepted) {
  // Straight flight: no heading ticks, so a day passes at once.
  const RunResult run = RunScript("wait 1100\noption 6\nhold UP 86400000\nwait 86400000\nget txtnrw\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "0\n");
}

TEST(RunnerLimits, AnOverLongTokenIsCutShortInTheMessage) {
  const std::string token(1 << 20, 'A');
  const RunResult run = RunScript("wait 1100\nknob " + token + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_LT(run.err.size(), 200u);
  EXPECT_EQ(run.err.rfind("line 2: not a number: 'AAAA", 0), 0u) << run.err.substr(0, 200);
  EXPECT_NE(run.err.find("characters)"), std::string::npos);
}

}  // namespace
