// di1-romasm as a firmware author starts it, with paths that cannot be read
// and arguments out of range: a message, a status that is not 0, no crash.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/util/message_text.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

namespace fs = std::filesystem;

// status stays -1 when the program did not exit normally.
struct RomasmRun {
  int status = -1;
  std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The arguments go to the shell as given, so callers quote paths in single quotes. Standard output
// is dropped and standard error is kept in err.txt inside dir; prefix puts a command such as
// setpriv in front of the program.
RomasmRun RunRomasm(const std::string& args, const std::string& dir, const std::string& prefix = "") {
  const std::string command =
      prefix + DI1_BUILD_DIR + "/di1-romasm " + args + " > /dev/null 2> '" + dir + "/err.txt'";
  const int status = std::system(command.c_str());
  // A run ended by a signal gives -1, so a crash fails each status check.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(dir + "/err.txt")};
}

TEST(RomasmProgram, BrokenPathsAndNumbersOutOfRangeEndWithAMessage) {
  const std::string dir = test::ScratchDir("romasm-program");
  const std::string ramMap = std::string(DI1_SOURCE_DIR) + "/firmware/ram_map.txt";
  // The link points to its own name, so opening it fails with ELOOP.
  fs::create_symlink("loop.page", dir + "/loop.page");
  fs::create_directories(dir + "/folder.page");
  std::ofstream(dir + "/huge.page") << "page 2\n";
  // 100 << 20 is 104857600 bytes, far above the 1048576-byte limit in the expected message.
  fs::resize_file(dir + "/huge.page", 100 << 20);  // sparse: refused before it is read
  std::ofstream(dir + "/x.page") << "page 2\nnum " << std::string(1000000, 'n') << " \"+###\"\n";
  struct Case {
    const char* what;
    std::string args;
    int status;
    std::string err;  // the start of standard error
  } cases[] = {
      {"a folder as the RAM map", "--ram-map '" + dir + "'", 1, dir + ": not a file\n"},
      {"a looping link as a source", "--ram-map '" + ramMap + "' '" + dir + "/loop.page'", 1,
       dir + "/loop.page: cannot read (Too many levels of symbolic links)\n"},
      {"a source of 100 MB", "--ram-map '" + ramMap + "' '" + dir + "/huge.page'", 1,
       dir + "/huge.page: larger than 1048576 bytes\n"},
      {"a page number beyond int", "--ram-map '" + ramMap + "' --list-page 4294967297 --lang de", 2,
       "--list-page: number out of range: 4294967297\n"},
      {"a help number beyond int", "--ram-map '" + ramMap + "' --list-help 0 -4294967296 --lang de", 2,
       "--list-help: number out of range: -4294967296\n"},
  };
  for (const Case& c : cases) {
    const RomasmRun run = RunRomasm(c.args, dir);
    EXPECT_EQ(run.status, c.status) << c.what;
    // Only the start of the message is compared.
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err) << c.what;
  }
  // A name of a megabyte comes back cut to the shared 120 characters.
  const RomasmRun huge = RunRomasm("--ram-map '" + ramMap + "' --partial '" + dir + "/x.page'", dir);
  EXPECT_EQ(huge.status, 1);
  const std::string start = dir + "/x.page:2: unknown variable 'nnnn";
  EXPECT_EQ(huge.err.substr(0, start.size()), start);
  // The message stays short, yet it carries the marker that begins with the length of the full
  // name.
  EXPECT_LT(huge.err.size(), 160u);
  EXPECT_NE(huge.err.find("... (1000"), std::string::npos);
}

// A source folder the user may not read (mode 000, run as "nobody").
TEST(RomasmProgram, AFolderThatCannotBeReadAsAnUnprivilegedUser) {
  // Runs the command as user and group 65534 with no extra groups; `true` checks first that this
  // is allowed at all.
  const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  if (std::system((asNobody + "true 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "setpriv cannot run as nobody here";
  const std::string dir = test::ScratchDir("romasm-closed");
  // Opens the scratch folder to all, so the other user can reach ram.txt and closed.
  fs::permissions(dir, fs::perms::all);
  fs::create_directories(dir + "/closed");
  fs::permissions(dir + "/closed", fs::perms::none);
  std::ofstream(dir + "/ram.txt") << "";
  fs::permissions(dir + "/ram.txt", fs::perms::all);
  const RomasmRun run =
      RunRomasm("--ram-map '" + dir + "/ram.txt' --partial '" + dir + "/closed'", dir, asNobody);
  // Gives the owner access again, so the folder can be entered and removed after the test.
  fs::permissions(dir + "/closed", fs::perms::owner_all);
  // 126 is the shell's status for a command it found but could not run.
  if (run.status == 126) GTEST_SKIP() << "the assembler is not open to nobody";
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(dir + "/closed: cannot read folder (Permission denied)"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace di1
