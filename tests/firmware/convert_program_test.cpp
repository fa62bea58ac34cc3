// di1-convert as the build runs it: both inputs are checked before either
// data file is written.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

// Opens the file in binary mode and truncates it, so a case's bytes replace whatever an earlier
// case left there.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs the converter through the shell with each path in single quotes and its standard output
// sent to output.txt in the output folder, so each run overwrites the previous message. Returns
// the exit code, or -1 if the process did not exit normally, for example when a signal killed it.
int RunConvert(const std::string& prg, const std::string& sym, const std::string& out) {
  const std::string command = std::string(DI1_BUILD_DIR) + "/di1-convert '" + prg + "' '" + sym + "' '" +
                              out + "' > '" + out + "/output.txt'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Returns the whole file as bytes; a file that cannot be opened yields an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each bad input must end with exit code 1 and exactly one message, and neither data file may
// change.
TEST(ConvertProgram, ABadInputLeavesBothDataFilesAsTheyWere) {
  const std::string dir = test::ScratchDir("convert-program");
  // 0x50001 is 327681 bytes, the length the short.prg message asks for, so good.prg passes the
  // size check.
  WriteFile(dir + "/good.prg", std::string(0x50001, 'p'));
  WriteFile(dir + "/short.prg", std::string(0x100, 'p'));
  // Two header lines, then one label with a tab and a hex address.
  WriteFile(dir + "/good.sym", "H\nH\nALPHA\tC000\n");
  // A link that points to itself, so opening it fails with "Too many levels of symbolic links".
  std::filesystem::create_symlink("loop.prg", dir + "/loop.prg");
  WriteFile(dir + "/outside.sym", "H\nH\nALPHA\tC000\nBETA\tZZZZ\n");
  struct Case {
    const char* prg;
    const char* sym;
    std::string output;
  } cases[] = {
      {"good.prg", "none.sym", "none.sym fehlt!\n"},
      {"good.prg", ".", ". ist keine Datei!\n"},
      {"loop.prg", "good.sym", "loop.prg kann nicht gelesen werden (Too many levels of symbolic links)!\n"},
      {"good.prg", "outside.sym", "Zeile 4 in outside.sym: Adresse ZZZZ liegt nicht im RAM!\n"},
      {"short.prg", "good.sym", "short.prg ist zu kurz: 256 Bytes statt 327681!\n"},
  };
  for (const Case& c : cases) {
    // The data files are reset before each case, so a case that wrote them cannot hide behind an
    // earlier one.
    WriteFile(dir + "/ZEraza.da1", "old 1");
    WriteFile(dir + "/ZEraza.da2", "old 2");
    EXPECT_EQ(RunConvert(dir + "/" + c.prg, dir + "/" + c.sym, dir), 1) << c.sym;
    EXPECT_EQ(ReadAll(dir + "/output.txt"), c.output);
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da1"), "old 1") << c.sym;
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "old 2") << c.sym;
  }
  // A failure to replace the second file: no "fertig!", the old pair stays.
  WriteFile(dir + "/ZEraza.da1", "old 1");
  std::filesystem::remove(dir + "/ZEraza.da2");
  // A directory named ZEraza.da2 makes replacing the second file fail; ZEraza.da1 must still read
  // "old 1", so the first file is not replaced on its own.
  std::filesystem::create_directory(dir + "/ZEraza.da2");
  EXPECT_EQ(RunConvert(dir + "/good.prg", dir + "/good.sym", dir), 1);
  EXPECT_EQ(ReadAll(dir + "/output.txt"), "ZEraza.da2 kann nicht ersetzt werden (Is a directory)!\n");
  EXPECT_EQ(ReadAll(dir + "/ZEraza.da1"), "old 1");
  // The directory is removed so that the run below can write ZEraza.da2.
  std::filesystem::remove(dir + "/ZEraza.da2");

  EXPECT_EQ(RunConvert(dir + "/good.prg", dir + "/good.sym", dir), 0);
  EXPECT_EQ(ReadAll(dir + "/output.txt"),
            " 262145 Bytes geschrieben\nZEraza.da1 fertig!\n 1 Marken gefunden\nZEraza.da2 fertig!\n");
  // 262145 is 0x40001, 0x10000 fewer bytes than the 327681-byte .prg.
  EXPECT_EQ(std::filesystem::file_size(dir + "/ZEraza.da1"), 262145u);
}

// Files a user cannot read (mode 000, run as the unprivileged user
// "nobody"): an error that names the file, exit 1, the old data files kept.
TEST(ConvertProgram, UnreadableInputsAsAnUnprivilegedUser) {
  // Runs a command as user and group 65534 with no supplementary groups.
  const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  // Skips when setpriv is missing or may not switch users.
  if (std::system((asNobody + "true 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "setpriv cannot run as nobody here";
  const std::string dir = test::ScratchDir("convert-unprivileged");
  // The scratch folder is opened to everyone so that nobody can read the good inputs and write
  // output.txt and the data files there.
  std::filesystem::permissions(dir, std::filesystem::perms::all);
  WriteFile(dir + "/good.prg", std::string(0x50001, 'p'));
  WriteFile(dir + "/good.sym", "H\nH\nALPHA\tC000\n");
  WriteFile(dir + "/closed.prg", std::string(0x50001, 'p'));
  WriteFile(dir + "/closed.sym", "H\nH\nALPHA\tC000\n");
  for (const char* f : {"good.prg", "good.sym"})
    std::filesystem::permissions(dir + "/" + f, std::filesystem::perms::all);
  for (const char* f : {"closed.prg", "closed.sym"})
    std::filesystem::permissions(dir + "/" + f, std::filesystem::perms::none);
  // Checks that nobody can reach a readable file; a parent folder closed to nobody would make
  // every case fail for the wrong reason.
  const std::string probe = asNobody + "test -r '" + dir + "/good.prg'";
  if (std::system(probe.c_str()) != 0) GTEST_SKIP() << "the scratch folder is not open to nobody";
  struct Case {
    const char* prg;
    const char* sym;
    std::string output;
  } cases[] = {
      {"good.prg", "closed.sym", "closed.sym kann nicht gelesen werden (Permission denied)!\n"},
      {"closed.prg", "good.sym", "closed.prg kann nicht gelesen werden (Permission denied)!\n"},
  };
  for (const Case& c : cases) {
    WriteFile(dir + "/ZEraza.da1", "old 1");
    WriteFile(dir + "/ZEraza.da2", "old 2");
    const std::string command = asNobody + DI1_BUILD_DIR + "/di1-convert '" + dir + "/" + c.prg + "' '" +
                                dir + "/" + c.sym + "' '" + dir + "' > '" + dir + "/output.txt'";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << c.sym;
    EXPECT_EQ(ReadAll(dir + "/output.txt"), c.output);
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da1"), "old 1");
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "old 2");
  }
}

}  // namespace
}  // namespace di1
