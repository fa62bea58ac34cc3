/*
 * Checks LoadDataFiles, which reads ZEraza.da1 (a version byte and scrambled ROM blocks for each
 * language) and ZEraza.da2 (a version line and shifted label lines) into the simulator's memory.
 * FirstFile scrambles each block with a fresh BlockScrambler, and SecondFile shifts each label
 * line and ends it with CR LF. The fixture gives each test a simulator aimed at its own scratch
 * folder. Warnings and fatal messages are collected in Recorded, and a fatal one also throws
 * FatalError. Further tests cover the scrambler itself, ScrambleBlock and HexValue.
 */
#include "core/device/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "core/device/scramble_key.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

using test::Recorded;

// Adds kDa2CharShift to each byte modulo 256, the inverse of Unshift in the converter test.
std::string Shifted(const std::string& plain) {
  std::string s = plain;
  for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) + kDa2CharShift);
  return s;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A first data file whose four blocks are filled with one plain byte each,
// stored scrambled as the firmware stores them.
std::string FirstFile(uint8_t version, uint8_t aEn, uint8_t bEn, uint8_t aDe, uint8_t bDe) {
  // kDa1Size bytes, with byte 0 holding the version and each block at its kDa1Rom offset.
  std::string f(kDa1Size, '\0');
  f[0] = static_cast<char>(version);
  // Each block gets a new scrambler, so every block's key starts at position 0.
  auto fill = [&](int32_t offset, int size, uint8_t plain) {
    BlockScrambler scrambler;
    for (int i = 0; i < size; ++i) f[offset + i] = static_cast<char>(scrambler.Apply(plain));
  };
  fill(kDa1RomAEnglish, kRomASize, aEn);
  fill(kDa1RomBEnglish, kRomBSize, bEn);
  fill(kDa1RomAGerman, kRomASize, aDe);
  fill(kDa1RomBGerman, kRomBSize, bDe);
  return f;
}

std::string SecondFile(const std::string& version, const std::vector<std::string>& labelLines) {
  std::string f = version + "\r\n";
  for (const auto& l : labelLines) f += Shifted(l) + "\r\n";
  return f;
}

struct DataFilesTest : ::testing::Test {
  Recorded rec;
  std::unique_ptr<Simulator> sim = test::MakeTestSimulator(rec);
  std::string dir = test::ScratchDir("datafiles");
  void SetUp() override { sim->dataDir = dir; }
  // An empty string means the file is not written, so a test can leave one out. An empty file has
  // to be made with WriteFile directly.
  void Write(const std::string& first, const std::string& second) {
    if (!first.empty()) WriteFile(dir + "/ZEraza.da1", first);
    if (!second.empty()) WriteFile(dir + "/ZEraza.da2", second);
  }
};

TEST_F(DataFilesTest, LanguageChoosesTheBlockVariant) {
  Write(FirstFile(1, 0x11, 0x22, 0x33, 0x44), SecondFile("01", {"C000QNHW"}));
  LoadDataFiles(*sim);  // German
  // Checking both the first and last byte catches a block read from the wrong offset or with the
  // wrong length.
  EXPECT_EQ(sim->mem.romA[0], 0x33);
  EXPECT_EQ(sim->mem.romA[kRomASize - 1], 0x33);
  EXPECT_EQ(sim->mem.romB[kRomBSize - 1], 0x44);
  // -1 selects the English blocks, and reloading replaces romA and romB.
  sim->language = -1;
  LoadDataFiles(*sim);
  EXPECT_EQ(sim->mem.romA[0], 0x11);
  EXPECT_EQ(sim->mem.romB[0], 0x22);
  EXPECT_TRUE(rec.warnings.empty());
  EXPECT_TRUE(rec.fatals.empty());
}

TEST_F(DataFilesTest, BlocksOfZeroAndFFPassUnchangedAndKeepTheKeyAtItsStart) {
  std::string f = FirstFile(1, 0, 0, 0, 0);
  // German ROM A: 0, 255, then a plain byte scrambled with key position 0.
  f[kDa1RomAGerman + 0] = 0;
  f[kDa1RomAGerman + 1] = static_cast<char>(255);
  // Byte 2 is scrambled at key position 0. It decodes only if the 0 and 255 before it did not
  // advance the key.
  BlockScrambler s;
  f[kDa1RomAGerman + 2] = static_cast<char>(s.Apply(0x41));
  Write(f, SecondFile("01", {}));
  LoadDataFiles(*sim);
  EXPECT_EQ(sim->mem.romA[0], 0);
  EXPECT_EQ(sim->mem.romA[1], 255);
  EXPECT_EQ(sim->mem.romA[2], 0x41);
}

TEST_F(DataFilesTest, ScramblingIsItsOwnInverseAndNeverMakes0Or255) {
  for (int plain = 0; plain < 256; ++plain) {
    for (int pos = 0; pos < kScrambleKeyLength; ++pos) {
      // Two scramblers at the same position: one scrambles and the other applies the same key step
      // again, which must restore the byte.
      BlockScrambler a{pos}, b{pos};
      uint8_t stored = a.Apply(static_cast<uint8_t>(plain));
      // A stored 0 or 255 occurs exactly when the plain byte is 0 or 255.
      EXPECT_EQ(stored == 0 || stored == 255, plain == 0 || plain == 255);
      ASSERT_EQ(b.Apply(stored), plain);
    }
  }
}

// The loader's whole-block form gives what the byte-by-byte walk gives,
// over blocks long enough to wrap the key several times: a first part of
// plain bytes only, then one with the bytes that pass unchanged (0, 255, and
// those the key would turn into 0 or 255), then padding (runs of 0 and 255
// over several groups of eight, on and off their grid) between plain bytes.
TEST_F(DataFilesTest, WholeBlockScramblingMatchesTheWalk) {
  std::vector<uint8_t> in(9 * kScrambleKeyLength + 17);
  // A linear congruential generator with a fixed seed makes the input the same on every run.
  uint32_t x = 12345;
  for (size_t i = 0; i < in.size(); ++i) {
    x = x * 1103515245u + 12345u;
    // 1 + r % 254 lies in 1..254, so the first part never holds 0 or 255.
    in[i] = static_cast<uint8_t>(1 + (x >> 16) % 254);
    if (i < 3 * kScrambleKeyLength) continue;
    if (i < 6 * kScrambleKeyLength) {
      if (i % 7 == 0) in[i] = 0;
      if (i % 11 == 0) in[i] = 255;
      if (i % 13 == 0) in[i] = ScrambleKey()[i % kScrambleKeyLength];  // may meet its key: stays
      continue;
    }
    const size_t inRun = i % 60;  // 37 padding bytes, then 23 plain ones
    if (inRun < 37) in[i] = (x >> 20) % 2 ? 0 : 255;
  }
  // The sizes cover empty input, one byte, exactly one key length, and the whole buffer, which
  // wraps the key several times.
  for (size_t size : {size_t(0), size_t(1), size_t(kScrambleKeyLength), in.size()}) {
    std::vector<uint8_t> out(size);
    // A fresh walker must give the same byte at every position as the whole-block form.
    ScrambleBlock(in.data(), out.data(), size);
    BlockScrambler walk;
    for (size_t i = 0; i < size; ++i) ASSERT_EQ(out[i], walk.Apply(in[i])) << "byte " << i << " of " << size;
  }
}

TEST_F(DataFilesTest, SymbolTableAndReverseTable) {
  // FFFE is the highest address here: its index is FFFE - C000 = 0x3FFE = 16382.
  Write(FirstFile(1, 0, 0, 0, 0), SecondFile("01", {"C000ALPHA", "C010BETA", "C010GAMMA", "FFFEZETA"}));
  LoadDataFiles(*sim);
  // Four labels give labelMaxIndex 3, the last index.
  EXPECT_EQ(sim->mem.labelMaxIndex, 3);
  EXPECT_EQ(sim->mem.labels[0], "ALPHA");
  // addresses[i] holds the RAM index of label i: C000 gives 0.
  EXPECT_EQ(sim->mem.addresses[0], 0);
  EXPECT_EQ(sim->mem.addresses[3], 0x3FFE);
  EXPECT_EQ(ReverseLabel(sim->mem, 0x10), "GAMMA");  // the later label wins
  // An index with no label gives an empty string.
  EXPECT_EQ(ReverseLabel(sim->mem, 0x11), "");
  EXPECT_EQ(LabelIndexByName(*sim, "zeta"), 16382);
}

TEST_F(DataFilesTest, OnlyTheVersionLineGivesAnEmptyTable) {
  Write(FirstFile(1, 0, 0, 0, 0), SecondFile("01", {}));
  LoadDataFiles(*sim);
  // With no labels, labelMaxIndex is -1, one below the first index.
  EXPECT_EQ(sim->mem.labelMaxIndex, -1);
}

TEST_F(DataFilesTest, WrongVersionsWarnAndLoadingGoesOn) {
  Write(FirstFile(2, 0x11, 0, 0x33, 0), SecondFile("02", {"C002QNHW"}));
  LoadDataFiles(*sim);
  EXPECT_EQ(rec.warnings,
            (std::vector<std::string>{"wrong version: ZEraza.da1", "wrong version: ZEraza.da2"}));
  // Loading goes on after both warnings, and the German block and the labels are still read.
  EXPECT_EQ(sim->mem.romA[0], 0x33);
  EXPECT_EQ(LabelIndexByName(*sim, "QNHW"), 2);
}

TEST_F(DataFilesTest, BrokenOrMissingFilesEndWithAClearMessage) {
  std::vector<std::string> tooMany;
  // kMaxLabels + 1 labels, one more than the loader accepts.
  for (int i = 0; i < kMaxLabels + 1; ++i) tooMany.push_back("C000L" + std::to_string(1000 + i));
  struct Case {
    const char* what;
    std::optional<std::string> first, second;
    std::string message;
  } cases[] = {
      {"no first file", std::nullopt, SecondFile("01", {}), "ZEraza.da1 missing!"},
      {"no second file", FirstFile(1, 0, 0, 0, 0), std::nullopt, "ZEraza.da2 missing!"},
      {"first file cut short", FirstFile(1, 0, 0, 0, 0).substr(0, 0x30000), SecondFile("01", {}),
       "ZEraza.da1 too short!"},
      {"empty first file", std::string(), SecondFile("01", {}), "ZEraza.da1 too short!"},
      {"first file of the version byte only", std::string(1, '\x01'), SecondFile("01", {}),
       "ZEraza.da1 too short!"},
      {"first file ending a byte before the blocks do",
       FirstFile(1, 0, 0, 0, 0).substr(0, kDa1RomBGerman + kRomBSize - 1), SecondFile("01", {}),
       "ZEraza.da1 too short!"},
      {"short label line", FirstFile(1, 0, 0, 0, 0), SecondFile("01", {"C00"}),
       "ZEraza.da2 line 2: label line too short!"},
      {"address below RAM", FirstFile(1, 0, 0, 0, 0), SecondFile("01", {"C000A", "BFFFB"}),
       "ZEraza.da2 line 3: address outside RAM!"},
      {"address not hexadecimal", FirstFile(1, 0, 0, 0, 0), SecondFile("01", {"ZZZZA"}),
       "ZEraza.da2 line 2: address outside RAM!"},
      {"lines ending in CR alone", FirstFile(1, 0, 0, 0, 0), "01\r" + Shifted("C000QNHW") + "\r",
       "ZEraza.da2: lines end in CR alone, CR LF expected!"},
      {"a label line ending in CR alone", FirstFile(1, 0, 0, 0, 0),
       "01\r\n" + Shifted("C000A") + "\r" + Shifted("C002B") + "\r\n",
       "ZEraza.da2 line 2: CR without LF, CR LF expected!"},
      {"too many labels", FirstFile(1, 0, 0, 0, 0), SecondFile("01", tooMany),
       "ZEraza.da2: more than 3001 labels!"},
  };
  // Each case gets its own simulator and folder, so one case's files cannot affect the next.
  for (const Case& c : cases) {
    Recorded r;
    auto s = test::MakeTestSimulator(r);
    std::string d = test::ScratchDir("broken");
    s->dataDir = d;
    if (c.first) WriteFile(d + "/ZEraza.da1", *c.first);
    if (c.second) WriteFile(d + "/ZEraza.da2", *c.second);
    EXPECT_THROW(LoadDataFiles(*s), FatalError) << c.what;
    ASSERT_EQ(r.fatals.size(), 1u) << c.what;
    // Each case must end with exactly one fatal message, which is the one expected.
    EXPECT_EQ(r.fatals[0], c.message) << c.what;
  }
}

// Paths that cannot be examined or read end the load with a message that
// names the file and says why, never with an exception of the file system
// library and never as "missing!" or "too short" when something else is
// wrong.
TEST(DataFilesUnreadable, EveryBrokenPathSaysWhy) {
  namespace fs = std::filesystem;
  enum What { kLoop, kFolder, kDangling, kEmpty, kHuge };
  struct Case {
    const char* file;
    What what;
    std::string message;
  } cases[] = {
      {"ZEraza.da1", kLoop, "ZEraza.da1 cannot be read (Too many levels of symbolic links)!"},
      {"ZEraza.da1", kFolder, "ZEraza.da1 is not a file!"},
      {"ZEraza.da1", kDangling, "ZEraza.da1 missing!"},
      {"ZEraza.da2", kLoop, "ZEraza.da2 cannot be read (Too many levels of symbolic links)!"},
      {"ZEraza.da2", kFolder, "ZEraza.da2 is not a file!"},
      {"ZEraza.da2", kDangling, "ZEraza.da2 missing!"},
      {"ZEraza.da2", kEmpty, "ZEraza.da2 is empty!"},
      {"ZEraza.da2", kHuge, "ZEraza.da2 too large: over 1048576 bytes!"},
  };
  for (const Case& c : cases) {
    const std::string d = test::ScratchDir("unreadable");
    WriteFile(d + "/ZEraza.da1", FirstFile(1, 0, 0, 0, 0));
    WriteFile(d + "/ZEraza.da2", SecondFile("01", {"C000A"}));
    const std::string path = d + "/" + c.file;
    fs::remove(path);
    // Only the file under test is replaced by a broken path; the other stays good, so one message
    // is expected.
    switch (c.what) {
      case kLoop:
        // The link points at its own name, so resolving it loops.
        fs::create_symlink(c.file, path);
        break;
      case kFolder:
        fs::create_directory(path);
        break;
      case kDangling:
        fs::create_symlink("nowhere", path);
        break;
      case kEmpty:
        WriteFile(path, "");
        break;
      case kHuge:
        WriteFile(path, SecondFile("01", {}));
        fs::resize_file(path, kMaxDa2Bytes + 1);  // sparse: nothing of it is read
        break;
    }
    Recorded r;
    auto s = test::MakeTestSimulator(r);
    s->dataDir = d;
    s->language = -1;  // the English variant, as after "lang en"
    EXPECT_THROW(LoadDataFiles(*s), FatalError) << c.message;
    ASSERT_EQ(r.fatals.size(), 1u) << c.message;
    EXPECT_EQ(r.fatals[0], c.message);
    // The streamed r.warnings[0] is evaluated only when the check fails, which is exactly when
    // there is a warning to show.
    EXPECT_TRUE(r.warnings.empty()) << c.message << ": " << r.warnings[0];
  }
}

TEST(DataFilesUnreadable, AFolderPathLongerThanTheSystemAllowsSaysWhy) {
  Recorded r;
  auto s = test::MakeTestSimulator(r);
  s->dataDir = test::ScratchDir("too-long");
  // 3000 "/a" components push the folder path past what the system accepts. The failure is
  // reported for ZEraza.da1.
  for (int i = 0; i < 3000; ++i) s->dataDir += "/a";
  EXPECT_THROW(LoadDataFiles(*s), FatalError);
  ASSERT_EQ(r.fatals.size(), 1u);
  EXPECT_EQ(r.fatals[0], "ZEraza.da1 cannot be read (File name too long)!");
}

// Only the version byte and the blocks of the language are read: a first
// file of a gigabyte (sparse here) loads as quickly as one of 256 KiB.
TEST(DataFilesUnreadable, AHugeFirstFileIsReadOnlyWhereNeeded) {
  const std::string d = test::ScratchDir("huge-first");
  WriteFile(d + "/ZEraza.da1", FirstFile(1, 0x11, 0x22, 0x33, 0x44));
  std::filesystem::resize_file(d + "/ZEraza.da1", uint64_t{1} << 30);
  WriteFile(d + "/ZEraza.da2", SecondFile("01", {"C000A"}));
  Recorded r;
  auto s = test::MakeTestSimulator(r);
  s->dataDir = d;
  LoadDataFiles(*s);
  EXPECT_TRUE(r.fatals.empty());
  // The German blocks are still found at their offsets inside the much larger file.
  EXPECT_EQ(s->mem.romA[0], 0x33);
  EXPECT_EQ(s->mem.romB[0], 0x44);
}

TEST(HexValue, ReadsAddressFields) {
  EXPECT_EQ(HexValue("C000"), 0xC000);
  // Lower-case hexadecimal digits are read as well.
  EXPECT_EQ(HexValue("fffe"), 0xFFFE);
  // An empty field gives 0.
  EXPECT_EQ(HexValue(""), 0);
  EXPECT_EQ(HexValue("0A1b"), 0x0A1B);
}

}  // namespace
}  // namespace di1
