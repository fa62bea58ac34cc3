/*
 * Checks the converters that turn a program image and a symbol file into ZEraza.da1 and
 * ZEraza.da2, and WriteConvertedSet, which places both files as a pair. Each test builds its
 * inputs in a fresh scratch folder with WriteFile, runs a writer, and checks the returned
 * ConverterResult, meaning its ok flag and its message, against the folder read back with ReadAll
 * and Entries. Failure cases first plant an old data file and then require it to survive byte for
 * byte, so every refusal must come before the target is replaced. One test loads a converted
 * symbol file through LoadDataFiles to show that the loader accepts what the converter writes.
 */
#include "core/device/converter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/device/data_files.h"
#include "core/device/device_memory.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so a
// check against old contents fails instead of throwing.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file and writes the bytes unchanged. The size is passed explicitly, so
// embedded NUL bytes are kept.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Subtracts kDa2CharShift from each byte modulo 256, through unsigned char, so that a line the
// symbol writer stored shifted can be compared as plain text.
std::string Unshift(std::string s) {
  for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) - kDa2CharShift);
  return s;
}

TEST(ProgramImageWriter, CopiesTheBlocksBehindTheVersionByte) {
  std::string dir = test::ScratchDir("conv-prg");
  // 0x50001 bytes (327681) is the size the writer requires. The pattern i*7+3 gives neighbouring
  // offsets different bytes, so copying from a wrong start offset shows up.
  std::string image(0x50001, '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 + 3);
  WriteFile(dir + "/KV3028DE.PRG", image);

  ConverterResult r = WriteProgramDataFile(dir + "/KV3028DE.PRG", dir);
  EXPECT_TRUE(r.ok);
  // 262145 is one version byte plus 0x40000 image bytes. The message is the count with a leading
  // space, a newline, and then the finished file name.
  EXPECT_EQ(r.message, " 262145 Bytes geschrieben\nZEraza.da1 fertig!");
  std::string data = ReadAll(dir + "/ZEraza.da1");
  ASSERT_EQ(data.size(), 262145u);
  // The first output byte is the version 1, which the converter writes itself; it is not copied
  // from the image.
  EXPECT_EQ(data[0], 1);
  // Copying starts at image offset 0x10001. So output byte 1 is image[0x10001], and the last
  // output byte, 262144, is image[0x10001 + 262143].
  EXPECT_EQ(data[1], image[0x10001]);
  EXPECT_EQ(data[262144], image[0x10001 + 262143]);
  // No file named after the target plus .tmp may be left beside the result.
  EXPECT_FALSE(std::filesystem::exists(dir + "/ZEraza.da1.tmp"));
}

TEST(ProgramImageWriter, MissingOrShortImageLeavesAGoodDataFileAlone) {
  std::string dir = test::ScratchDir("conv-prg-bad");
  WriteFile(dir + "/ZEraza.da1", "good");
  // 0x50000 bytes is one short of the required 0x50001, which is why the message reads 327680
  // instead of 327681.
  WriteFile(dir + "/SHORT.PRG", std::string(0x50000, 'x'));
  struct Case {
    std::string image;
    std::string message;
  } cases[] = {
      {dir + "/NONE.PRG", "NONE.PRG fehlt!"},
      {dir + "/SHORT.PRG", "SHORT.PRG ist zu kurz: 327680 Bytes statt 327681!"},
  };
  for (const Case& c : cases) {
    ConverterResult r = WriteProgramDataFile(c.image, dir);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    // Both refusals must happen before the existing ZEraza.da1 is touched.
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da1"), "good");
  }
}

TEST(SymbolFileWriter, WritesRamSymbolsShiftedAndCountsThem) {
  std::string dir = test::ScratchDir("conv-sym");
  // Two header lines are skipped. ALPHA at C000 and QNHW at C1A2, which has an empty middle field,
  // are kept. PAGETAB at BFFF lies below C000 and is dropped, which gives the count of 2.
  WriteFile(dir + "/SR_B1.SYM",
            "SYMBOL TABLE\r\nNAME\tADDR\r\n"
            "ALPHA\tRAM\tC000\r\n"
            "PAGETAB\tROM\tBFFF\r\n"
            "QNHW\t\tC1A2\r\n");
  ConverterResult r = WriteSymbolDataFile(dir + "/SR_B1.SYM", dir);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.message, " 2 Marken gefunden\nZEraza.da2 fertig!");
  std::string data = ReadAll(dir + "/ZEraza.da2");
  EXPECT_EQ(data.substr(0, 4), "01\r\n");
  // The first label line is the four-digit address followed directly by the name, with every byte
  // shifted.
  std::string line2 = data.substr(4, data.find("\r\n", 4) - 4);
  EXPECT_EQ(Unshift(line2), "C000ALPHA");

  // Loaded back, ALPHA is RAM index 0 and QNHW index 0x1A2.
  test::Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  sim->dataDir = dir;
  // LoadDataFiles also needs a first file. One of kDa1Size bytes whose first byte, the version, is
  // 1 is enough.
  WriteFile(dir + "/ZEraza.da1", std::string(kDa1Size, '\x01'));
  LoadDataFiles(*sim);
  // The name lookup ignores case here: "alpha" finds ALPHA.
  EXPECT_EQ(LabelIndexByName(*sim, "alpha"), 0);
  EXPECT_EQ(LabelIndex(*sim, Var::qnhw), 0x1A2);
  // labelMaxIndex is the index of the last table entry: 1 for two labels.
  EXPECT_EQ(sim->mem.labelMaxIndex, 1);
}

TEST(SymbolFileWriter, HeaderOnlyGivesTheVersionLineAndZeroLabels) {
  std::string dir = test::ScratchDir("conv-sym-empty");
  // Two LF-ended header lines with no entries give just the version line.
  WriteFile(dir + "/SR_B1.SYM", "HEADER\nHEADER\n");
  ConverterResult r = WriteSymbolDataFile(dir + "/SR_B1.SYM", dir);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.message, " 0 Marken gefunden\nZEraza.da2 fertig!");
  EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "01\r\n");
}

TEST(SymbolFileWriter, MissingFileOrLineWithoutTabKeepsTheOldDataFile) {
  std::string dir = test::ScratchDir("conv-sym-bad");
  WriteFile(dir + "/ZEraza.da2", "old");
  WriteFile(dir + "/NOTAB.SYM", "H\nH\nALPHA\tC000\nROMSYM 8000\nBETA C002\n");
  struct Case {
    std::string file;
    std::string message;
  } cases[] = {
      {dir + "/NONE.SYM", "NONE.SYM fehlt!"},
      // The ROM symbol without a tab on line 4 is skipped before its tab is
      // looked for; only the RAM line is reported.
      {dir + "/NOTAB.SYM", "Zeile 5 in NOTAB.SYM ohne Tabulator!"},
  };
  for (const Case& c : cases) {
    ConverterResult r = WriteSymbolDataFile(c.file, dir);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    // A refused input leaves the earlier ZEraza.da2 exactly as it was.
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "old");
  }
}

// Symbol files the loader would refuse once written: the converter reports
// them in its own words and leaves the old data file alone.
TEST(SymbolFileWriter, RefusesWhatTheLoaderWouldRefuse) {
  std::string dir = test::ScratchDir("conv-sym-rules");
  WriteFile(dir + "/ZEraza.da2", "old");
  std::string tooMany = "H\nH\n";
  // kMaxLabels + 1 entries, all at C000, one more than the table holds. The names start at L10000
  // so they stay distinct.
  for (int i = 0; i <= kMaxLabels; ++i) tooMany += "L" + std::to_string(10000 + i) + "\tC000\n";
  std::string rom = "H\nH\n";
  // The same number of entries at 8000, below C000, so they are skipped as ROM symbols before any
  // counting.
  for (int i = 0; i <= kMaxLabels; ++i) rom += "R" + std::to_string(10000 + i) + "\t8000\n";
  struct Case {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"lower-case address above C000 as text, below it as a number", "H\nH\nA\tc000\nB\ta000\n",
       "Zeile 4 in S.SYM: Adresse a000 liegt nicht im RAM!"},
      {"address not hexadecimal", "H\nH\nA\tZZZZ\n", "Zeile 3 in S.SYM: Adresse ZZZZ liegt nicht im RAM!"},
      {"more RAM labels than the table holds", tooMany, "S.SYM hat mehr als 3001 RAM-Marken!"},
      {"a name character that would become a line end", std::string("H\nH\nA\0B\tC000\n", 13),
       "Zeile 3 in S.SYM: unzulässiges Zeichen im Namen!"},
      {"lines that end in CR alone", "H\rH\rA\tC000\r", "Zeile 1 in S.SYM endet mit CR ohne LF!"},
      {"a line shorter than an address", "H\nH\nX\t\n", "Zeile 3 in S.SYM ohne Adresse!"},
  };
  for (const Case& c : cases) {
    WriteFile(dir + "/S.SYM", c.text);
    ConverterResult r = WriteSymbolDataFile(dir + "/S.SYM", dir);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "old") << c.what;
  }
  // ROM symbols do not count against the table.
  WriteFile(dir + "/S.SYM", rom);
  // kMaxLabels + 1 ROM entries succeed with a count of 0, so only kept RAM entries approach the
  // limit.
  EXPECT_EQ(WriteSymbolDataFile(dir + "/S.SYM", dir).message, " 0 Marken gefunden\nZEraza.da2 fertig!");
}

// Pairs a data file name with a call that writes that file into a given output folder, so the
// folder-level tests run once per writer.
struct WriterCase {
  const char* name;
  std::function<ConverterResult(const std::string& dir)> write;
};

// Both writers, each with a good input in `dir`.
std::vector<WriterCase> Writers(const std::string& dir) {
  // The inputs are written into dir, while each lambda takes the output folder as its argument.
  // Capturing dir by value keeps the lambdas valid after this call returns.
  WriteFile(dir + "/IN.PRG", std::string(0x50001, 'p'));
  WriteFile(dir + "/IN.SYM", "H\nH\nALPHA\tC000\n");
  return {
      {"ZEraza.da1", [dir](const std::string& out) { return WriteProgramDataFile(dir + "/IN.PRG", out); }},
      {"ZEraza.da2", [dir](const std::string& out) { return WriteSymbolDataFile(dir + "/IN.SYM", out); }},
  };
}

// Returns the folder's file names sorted, so a test can assert the exact contents, leftovers
// included.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFileWriters, AFailedRenameIsReportedAndLeavesNoTemporaryFile) {
  std::string in = test::ScratchDir("conv-rename-in");
  for (const WriterCase& w : Writers(in)) {
    std::string out = test::ScratchDir("conv-rename-out");
    // A non-empty directory at the target name makes the final rename fail.
    std::filesystem::create_directories(out + "/" + w.name + "/inside");
    ConverterResult r = w.write(out);
    EXPECT_FALSE(r.ok) << w.name;
    EXPECT_EQ(r.message, std::string(w.name) + " kann nicht ersetzt werden (Is a directory)!");
    EXPECT_TRUE(std::filesystem::is_directory(out + "/" + w.name));
    // Only the directory remains, so the writer removed its temporary file after the rename
    // failed.
    EXPECT_EQ(Entries(out), std::vector<std::string>{w.name});
  }
}

TEST(DataFileWriters, AMissingFolderIsReportedAsNotWritable) {
  std::string in = test::ScratchDir("conv-nofolder-in");
  for (const WriterCase& w : Writers(in)) {
    // In a folder that does not exist, creating the temporary file fails. The reason is the
    // system's error text in parentheses.
    ConverterResult r = w.write(in + "/no/such/folder");
    EXPECT_FALSE(r.ok) << w.name;
    EXPECT_EQ(r.message, std::string(w.name) + " kann nicht geschrieben werden (No such file or directory)!");
  }
}

// A link planted at the name the converter once used for its temporary file
// is neither followed nor moved into place.
TEST(DataFileWriters, NeverWriteThroughALinkLeftInTheFolder) {
  std::string in = test::ScratchDir("conv-link-in");
  for (const WriterCase& w : Writers(in)) {
    std::string out = test::ScratchDir("conv-link-out");
    WriteFile(out + "/victim", "untouched");
    std::filesystem::create_symlink(out + "/victim", out + "/" + w.name + ".tmp");
    ConverterResult r = w.write(out);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(ReadAll(out + "/victim"), "untouched") << w.name;
    EXPECT_FALSE(std::filesystem::is_symlink(out + "/" + w.name)) << w.name;
    // The planted link stays beside the new regular file and the untouched victim, which shows the
    // writer used a different temporary name.
    EXPECT_EQ(Entries(out), (std::vector<std::string>{w.name, std::string(w.name) + ".tmp", "victim"}));
  }
}

// Inputs that cannot be read are failures that name the file and the
// reason; the old data file stays. Only a readable file with nothing but its
// header gives " 0 Marken gefunden".
TEST(DataFileWriters, UnreadableInputsAreNamedAndLeaveTheOldFile) {
  namespace fs = std::filesystem;
  const std::string dir = test::ScratchDir("conv-unreadable");
  // Builds a link to itself, a directory, a link to nothing, and a symbol file one byte over
  // kMaxSymbolFileBytes made sparse by resize_file.
  fs::create_symlink("LOOP", dir + "/LOOP");
  fs::create_directory(dir + "/FOLDER");
  fs::create_symlink("nowhere", dir + "/DANGLING");
  WriteFile(dir + "/HUGE.SYM", "H\nH\n");
  fs::resize_file(dir + "/HUGE.SYM", kMaxSymbolFileBytes + 1);
  std::string tooLong = dir;
  // 3000 repetitions of /a add 6000 characters, enough for the system to refuse the path with
  // "File name too long".
  for (int i = 0; i < 3000; ++i) tooLong += "/a";
  tooLong += "/IN";
  struct Case {
    std::string input;
    std::string message;  // with NAME for the file's name
  } cases[] = {
      {dir + "/LOOP", "LOOP kann nicht gelesen werden (Too many levels of symbolic links)!"},
      {dir + "/FOLDER", "FOLDER ist keine Datei!"},
      {dir + "/DANGLING", "DANGLING fehlt!"},
      {tooLong, "IN kann nicht gelesen werden (File name too long)!"},
  };
  for (const Case& c : cases) {
    WriteFile(dir + "/ZEraza.da1", "old 1");
    WriteFile(dir + "/ZEraza.da2", "old 2");
    // Both converters give the same message for each of these paths and leave both old files in
    // place.
    for (const ConverterResult& r : {WriteProgramDataFile(c.input, dir), WriteSymbolDataFile(c.input, dir)}) {
      EXPECT_FALSE(r.ok) << c.input.substr(0, 100);
      EXPECT_EQ(r.message, c.message);
    }
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da1"), "old 1");
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "old 2");
  }
  // The size limit is checked here with the symbol converter only. The message gives the limit
  // that the file exceeds.
  const ConverterResult huge = WriteSymbolDataFile(dir + "/HUGE.SYM", dir);
  EXPECT_FALSE(huge.ok);
  EXPECT_EQ(huge.message, "HUGE.SYM ist zu groß: mehr als 4194304 Bytes!");
  EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "old 2");
}

// A program image of a gigabyte (sparse here): only the copied part is read.
TEST(ProgramImageWriter, AHugeImageIsReadOnlyWhereNeeded) {
  const std::string dir = test::ScratchDir("conv-huge");
  std::string image(0x50001, 'p');
  image[0x10001] = 'q';
  WriteFile(dir + "/BIG.PRG", image);
  // resize_file grows the file to 1 GiB without writing data, so it is sparse.
  std::filesystem::resize_file(dir + "/BIG.PRG", uint64_t{1} << 30);
  // ConvertProgramImage returns the converted bytes in memory without writing a file, so the size
  // and content are checked directly.
  const ConvertedFile converted = ConvertProgramImage(dir + "/BIG.PRG");
  ASSERT_TRUE(converted.result.ok) << converted.result.message;
  EXPECT_EQ(converted.bytes.size(), 262145u);
  // The marker at image offset 0x10001 appears at output byte 1.
  EXPECT_EQ(converted.bytes[1], 'q');
}

// The two data files as the pair di1-convert writes: a failure at any step
// of either file, the rename of the second included, leaves the old pair
// and no temporary file, and says which file and why.
TEST(DataFilePair, AFailedStepOfEitherFileLeavesTheOldPair) {
  const std::string in = test::ScratchDir("pair-in");
  // Only the good inputs it writes are needed. The two conversions below are done once and shared
  // by every fault case.
  Writers(in);
  const ConvertedFile da1 = ConvertProgramImage(in + "/IN.PRG");
  const ConvertedFile da2 = ConvertSymbolFile(in + "/IN.SYM");
  // Each step of writing one file is made to fail with the given errno. Failures up to the close
  // read "geschrieben", and a failed rename reads "ersetzt".
  struct Step {
    WriteStep step;
    int error;
    const char* verb;
  } steps[] = {
      {WriteStep::kCreate, EACCES, "geschrieben"}, {WriteStep::kWrite, ENOSPC, "geschrieben"},
      {WriteStep::kSync, EIO, "geschrieben"},      {WriteStep::kClose, EIO, "geschrieben"},
      {WriteStep::kRename, EIO, "ersetzt"},
  };
  for (const char* name : {kDataFile1, kDataFile2}) {
    for (const Step& s : steps) {
      const std::string out = test::ScratchDir("pair-out");
      WriteFile(out + "/ZEraza.da1", "old 1");
      WriteFile(out + "/ZEraza.da2", "old 2");
      // WriteFault injects the error at one step of one named file. A fault in ZEraza.da2 after
      // ZEraza.da1 is already in place must still leave "old 1".
      const WriteFault fault{s.step, name, s.error};
      const ConverterResult r = WriteConvertedSet({&da1, &da2}, out, &fault);
      const std::string what = std::string(name) + " step " + std::to_string(static_cast<int>(s.step));
      EXPECT_FALSE(r.ok) << what;
      EXPECT_EQ(r.message,
                std::string(name) + " kann nicht " + s.verb + " werden (" + std::strerror(s.error) + ")!");
      // No "fertig" may appear, not even for the first file when only the second failed.
      EXPECT_EQ(r.message.find("fertig"), std::string::npos) << what;
      EXPECT_EQ(ReadAll(out + "/ZEraza.da1"), "old 1") << what;
      EXPECT_EQ(ReadAll(out + "/ZEraza.da2"), "old 2") << what;
      // Exactly the two data files remain: no temporary file and nothing else is left behind.
      EXPECT_EQ(Entries(out), (std::vector<std::string>{"ZEraza.da1", "ZEraza.da2"})) << what;
    }
  }
  // Without an old pair, a failed second rename takes the new first file away.
  const std::string fresh = test::ScratchDir("pair-fresh");
  const WriteFault fault{WriteStep::kRename, kDataFile2, EIO};
  EXPECT_FALSE(WriteConvertedSet({&da1, &da2}, fresh, &fault).ok);
  // Nothing remains, because the first file had no old version to put back.
  EXPECT_TRUE(Entries(fresh).empty());

  const std::string out = test::ScratchDir("pair-ok");
  const ConverterResult r = WriteConvertedSet({&da1, &da2}, out);
  EXPECT_TRUE(r.ok);
  // On success, the two files' messages are joined by a newline in the order given.
  EXPECT_EQ(r.message,
            " 262145 Bytes geschrieben\nZEraza.da1 fertig!\n 1 Marken gefunden\nZEraza.da2 fertig!");
  EXPECT_EQ(Entries(out), (std::vector<std::string>{"ZEraza.da1", "ZEraza.da2"}));
}

// A target the rename would put a file in place of: a folder, a device.
TEST(DataFilePair, AFolderOrDeviceAtATargetIsRefusedBeforeAnythingIsWritten) {
  namespace fs = std::filesystem;
  const std::string in = test::ScratchDir("pair-target-in");
  Writers(in);
  const ConvertedFile da1 = ConvertProgramImage(in + "/IN.PRG");
  const ConvertedFile da2 = ConvertSymbolFile(in + "/IN.SYM");
  const std::string out = test::ScratchDir("pair-target");
  WriteFile(out + "/ZEraza.da1", "old 1");
  fs::create_directory(out + "/ZEraza.da2");
  // The directory at ZEraza.da2 is found before anything is written, so ZEraza.da1 keeps its old
  // bytes and no temporary file appears.
  const ConverterResult r = WriteConvertedSet({&da1, &da2}, out);
  EXPECT_EQ(r.message, "ZEraza.da2 kann nicht ersetzt werden (Is a directory)!");
  EXPECT_EQ(ReadAll(out + "/ZEraza.da1"), "old 1");
  EXPECT_EQ(Entries(out), (std::vector<std::string>{"ZEraza.da1", "ZEraza.da2"}));

  // A pipe stands for devices such as /dev/full: never renamed over.
  fs::remove(out + "/ZEraza.da2");
  // mkfifo creates a named pipe, readable and writable by the owner only, at the second target.
  ASSERT_EQ(::mkfifo((out + "/ZEraza.da2").c_str(), 0600), 0);
  EXPECT_EQ(WriteConvertedSet({&da1, &da2}, out).message,
            "ZEraza.da2 kann nicht ersetzt werden (not an ordinary file)!");
  struct stat st {};
  // lstat does not follow links, so this confirms the pipe itself is still at the name.
  ASSERT_EQ(::lstat((out + "/ZEraza.da2").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_EQ(ReadAll(out + "/ZEraza.da1"), "old 1");
}

// A run killed while writing leaves "NAME.XXXXXX"; the next write of that
// file removes it (and nothing else of the folder).
TEST(DataFileWriters, TemporaryFilesOfAKilledRunAreRemovedAtTheNextWrite) {
  const std::string in = test::ScratchDir("stale-in");
  for (const WriterCase& w : Writers(in)) {
    const std::string out = test::ScratchDir("stale-out");
    const std::string name = w.name;
    // A dot after the file name followed by exactly six letters or digits is treated as a leftover
    // and removed.
    for (const std::string& leftover : {name + ".a1B2c3", name + ".ZZZZZZ"})
      WriteFile(out + "/" + leftover, "x");
    // ".tmp" has three characters and "a1B2c3d" has seven, and "other" is a different base name,
    // so all three are kept.
    for (const std::string& other : {name + ".tmp", name + ".a1B2c3d", std::string("other.a1B2c3")})
      WriteFile(out + "/" + other, "kept");
    EXPECT_TRUE(w.write(out).ok);
    EXPECT_EQ(Entries(out),
              (std::vector<std::string>{name, name + ".a1B2c3d", name + ".tmp", "other.a1B2c3"}));
  }
}

}  // namespace
}  // namespace di1
