// The runner as a script author meets it: bad arguments end the run with
// "line N: message" and status 2, whatever the argument looks like.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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

std::string ScratchBase() { return "/tmp/di1-runner-limits-" + std::to_string(::getpid()); }

// di1-cli in the build folder with `args` (redirections included), its
// standard output and error kept.
RunResult RunRunner(const std::string& args) {
  const std::string base = ScratchBase();
  const std::string command = std::string("cd '") + DI1_BUILD_DIR + "' && ./di1-cli " + args + " > '" + base +
                              ".out' 2> '" + base + ".err'";
  const int status = std::system(command.c_str());
  RunResult run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadAll(base + ".out");
  run.err = ReadAll(base + ".err");
  return run;
}

// di1-cli with the script as a file named on the command line.
RunResult RunScript(const std::string& script) {
  const std::string file = ScratchBase() + ".cli";
  std::ofstream(file, std::ios::binary) << script;
  return RunRunner("'" + file + "'");
}

// di1-cli with `args`, the script on standard input.
RunResult RunCli(const std::string& args, const std::string& script) {
  const std::string file = ScratchBase() + ".in";
  std::ofstream(file, std::ios::binary) << script;
  return RunRunner(args + " < '" + file + "'");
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
  const std::string token(4000, 'A');  // the longest a script line allows
  const RunResult run = RunScript("wait 1100\nknob " + token + "\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_LT(run.err.size(), 200u);
  EXPECT_EQ(run.err.rfind("line 2: not a number: 'AAAA", 0), 0u) << run.err.substr(0, 200);
  EXPECT_NE(run.err.find("characters)"), std::string::npos);
}

bool IsCharacterDevice(const char* path) {
  struct stat st {};
  return ::lstat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

// Scripts, data folders and output files that cannot be read or written: a
// message that names the file and says why, and a status that is not 0.
TEST(RunnerFaults, BrokenPathsAndFailedWritesEndWithAMessage) {
  namespace fs = std::filesystem;
  const std::string dir = "/tmp/di1-runner-faults-" + std::to_string(::getpid());
  fs::remove_all(dir);
  fs::create_directories(dir + "/folder.cli");
  fs::create_directories(dir + "/loop");
  fs::create_symlink("ZEraza.da1", dir + "/loop/ZEraza.da1");
  std::string tooLong = dir;
  for (int i = 0; i < 3000; ++i) tooLong += "/a";
  struct Case {
    const char* what;
    std::string args, script;
    int status;
    std::string err;
  } cases[] = {
      {"a folder as the script", "'" + dir + "/folder.cli'", "", 2,
       "cannot read " + dir + "/folder.cli (Is a directory)\n"},
      {"no such script", "'" + dir + "/none.cli'", "", 2,
       "cannot open " + dir + "/none.cli (No such file or directory)\n"},
      {"png on a full disk", "", "wait 1100\npng /dev/full\n", 2, "line 2: cannot write /dev/full\n"},
      {"pbm on a full disk", "", "wait 1100\npbm /dev/full\n", 2, "line 2: cannot write /dev/full\n"},
      {"a data file that is a looping link", "--data-dir '" + dir + "/loop'", "", 1,
       "ZEraza.da1 cannot be read (Too many levels of symbolic links)!\n"},
      {"a data folder longer than the system allows", "--data-dir '" + tooLong + "'", "", 1,
       "ZEraza.da1 cannot be read (File name too long)!\n"},
      {"control bytes in a message", "", "knob \x1b[2J\x07\n", 2, "line 1: not a number: '\\x1B[2J\\x07'\n"},
      {"a line of megabytes", "", "wait 1100\n" + std::string(10 << 20, 'k') + "\n", 2,
       "line 2: longer than 4096 characters\n"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunCli(c.args, c.script);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
  }
  // Standard output on a full disk.
  const std::string err = dir + "/stdout.err";
  const std::string full = std::string("cd '") + DI1_BUILD_DIR +
                           "' && printf 'wait 1100\\nscreen\\n' | ./di1-cli > /dev/full 2> '" + err + "'";
  const int status = std::system(full.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
  EXPECT_EQ(ReadAll(err), "cannot write standard output\n");

  // The failed writes left the device as it was.
  EXPECT_TRUE(IsCharacterDevice("/dev/full"));
  fs::remove_all(dir);
}

// A data folder the user may not search (mode 000, run as "nobody").
TEST(RunnerFaults, AFolderThatCannotBeSearchedAsAnUnprivilegedUser) {
  namespace fs = std::filesystem;
  const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  if (std::system((asNobody + "true 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "setpriv cannot run as nobody here";
  const std::string dir = "/tmp/di1-runner-closed-" + std::to_string(::getpid());
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms::none);
  const std::string base = "/tmp/di1-runner-closed-out-" + std::to_string(::getpid());
  const std::string command = asNobody + DI1_BUILD_DIR + "/di1-cli --data-dir '" + dir + "' < /dev/null > '" +
                              base + ".out' 2> '" + base + ".err'";
  const int status = std::system(command.c_str());
  if (WIFEXITED(status) && WEXITSTATUS(status) == 126) GTEST_SKIP() << "the runner is not open to nobody";
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  EXPECT_EQ(ReadAll(base + ".err"), "ZEraza.da1 cannot be read (Permission denied)!\n");
  fs::permissions(dir, fs::perms::owner_all);
  fs::remove_all(dir);
}

}  // namespace
