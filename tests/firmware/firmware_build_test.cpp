/*
 * Builds firmware from small source sets and checks what comes out at each step. The round trip
 * writes the program image and the symbol file, turns them into data files, then loads those into
 * a test simulator once per language and compares the ROM images and every label's RAM address.
 * Other tests descramble the four blocks of the program image, check the errors that a complete
 * build raises for missing pages and help texts and for one page with two sources, and load the
 * data files that the build itself wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/device/converter.h"
#include "core/device/data_files.h"
#include "core/device/scramble_key.h"
#include "tests/firmware/firmware_fixture.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

using romasm::Language;

// Writes raw bytes in binary mode, replacing any earlier file.
void WriteBytes(const std::string& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

TEST(FirmwareRoundTrip, SourcesToDataFilesToLoadedImages) {
  // Different scripts per language, and one page in each ROM A bank.
  const romasm::FirmwareSources sources =
      test::Sources({"page 2\n\"ZWEI\" / \"TWO\" num qnhw \"+###\"",
                     "page 9\nat 1 0 field mcw 0 50 width 3 help 4 \"NEUN\" / \"NINE\""},
                    {"@page 9\n@help 4 de\nMC-Wert\n@help 4 en\nMC value"});
  // Default options leave completeness off, so the missing pages raise no error (see the fixture
  // check at the end of the completeness test).
  auto built = romasm::BuildFirmware(sources);
  ASSERT_TRUE(built.ok()) << built.ErrorText();

  const std::string dir = test::ScratchDir("firmware-round-trip");
  const std::vector<uint8_t> image = romasm::ProgramImage(built.value);
  ASSERT_EQ(image.size(), 0x50001u);
  WriteBytes(dir + "/fw.prg", image.data(), image.size());
  const std::string sym = romasm::SymbolFileText(built.value.ram);
  WriteBytes(dir + "/fw.sym", sym.data(), sym.size());
  // Both data files go into dir, the folder the simulator reads through dataDir.
  ASSERT_TRUE(WriteProgramDataFile(dir + "/fw.prg", dir).ok);
  ASSERT_TRUE(WriteSymbolDataFile(dir + "/fw.sym", dir).ok);

  struct Case {
    int16_t language;
    const romasm::RomImages* rom;
  } cases[] = {{-1, &built.value.english}, {0, &built.value.german}};
  for (const Case& c : cases) {
    test::Recorded rec;
    auto sim = test::MakeTestSimulator(rec);
    sim->dataDir = dir;
    sim->language = c.language;
    LoadDataFiles(*sim);
    ASSERT_TRUE(rec.fatals.empty());
    EXPECT_TRUE(std::equal(c.rom->romA.begin(), c.rom->romA.end(), sim->mem.romA.begin()));
    EXPECT_TRUE(std::equal(c.rom->romB.begin(), c.rom->romB.end(), sim->mem.romB.begin()));
    for (const romasm::RamLabel& l : built.value.ram.labels) {
      // GetWordByName stores the looked-up address in lastLabelAddress, relative to 0xC000.
      GetWordByName(*sim, l.name);
      EXPECT_EQ(sim->mem.lastLabelAddress, l.address - 0xC000) << l.name;
    }
    EXPECT_TRUE(rec.fatals.empty());
    // Page 9: bank 1, page-table index 5, entry word -> its field declaration.
    const int entry = sim->mem.romA[0x5000 + 10] | (sim->mem.romA[0x5000 + 11] << 8);
    ASSERT_GE(entry, 0x6000);
    // Entry words count from 0x6000, so an entry of 0x6040 points at romA offset 0x5040.
    const int code = 0x5000 + entry - 0x6000;
    EXPECT_EQ(sim->mem.romA[code + 20], 7) << "blanks to row 1, then command 7";
    EXPECT_EQ(sim->mem.romA[code + 22], 1) << "field row";
  }
}

TEST(FirmwareRoundTrip, ProgramImageHoldsTheFourBlocksScrambled) {
  auto built = romasm::BuildFirmware(test::Sources({"page 0\n\"A\" / \"B\""}));
  ASSERT_TRUE(built.ok()) << built.ErrorText();
  const std::vector<uint8_t> image = romasm::ProgramImage(built.value);
  struct Block {
    int offset;
    const std::vector<uint8_t>* plain;
  } blocks[] = {{0x10001, &built.value.english.romA},
                {0x20001, &built.value.english.romB},
                {0x30001, &built.value.german.romA},
                {0x40001, &built.value.german.romB}};
  for (const Block& b : blocks) {
    // A new descrambler for each block, so each block is descrambled from its own start.
    BlockScrambler descrambler;
    bool same = true, scrambled = false;
    for (size_t i = 0; i < b.plain->size(); ++i) {
      const uint8_t plain = descrambler.Apply(image[b.offset + i]);
      same = same && plain == (*b.plain)[i];
      // At least one byte must differ, so a plain copy of the images fails the test.
      scrambled = scrambled || image[b.offset + i] != (*b.plain)[i];
    }
    EXPECT_TRUE(same) << std::hex << b.offset;
    EXPECT_TRUE(scrambled) << std::hex << b.offset;
  }
}

// A complete build needs a source for every page from -1 to 23 and German and English help for
// each help number a field names.
TEST(FirmwareCompleteness, MissingPagesAndHelpTextsFailACompleteBuild) {
  romasm::BuildOptions complete;
  complete.complete = true;
  auto built = romasm::BuildFirmware(
      test::Sources({"page 5\nfield qnhw 0 1 width 1 help 3"}, {"@page 5\n@help 2 de\nx\n@help 2 en\ny"}),
      complete);
  EXPECT_TRUE(test::HasError(built.errors, "page 5: help 3 has no German text in h0.help"))
      << built.ErrorText();
  EXPECT_TRUE(test::HasError(built.errors, "page 5: help 3 has no English text")) << built.ErrorText();
  EXPECT_TRUE(test::HasError(built.errors, "page -1 has no source"));
  EXPECT_TRUE(test::HasError(built.errors, "page 23 has no source"));
  EXPECT_FALSE(test::HasError(built.errors, "page 5 has no source"));
  // The same sources are fine for a fixture.
  EXPECT_TRUE(romasm::BuildFirmware(test::Sources({"page 5\nfield qnhw 0 1 width 1 help 3"})).ok());
}

TEST(FirmwareCompleteness, TwoSourcesForOnePageAreAnError) {
  // A single-language build also rejects a page given twice, and reports it at the second source's
  // first line.
  auto built = romasm::BuildRomImages(test::Sources({"page 4\n\"A\"", "page 4\n\"B\""}), Language::German);
  EXPECT_TRUE(test::HasError(built.errors, "p1.page:1: page 4 is also in p0.page")) << built.ErrorText();
}

TEST(FirmwareDataFiles, TheBuildWroteDataFilesWithEveryRamLabel) {
  const std::string dir = DI1_BUILD_DIR;
  // Relies on the di1data build target having run before the tests.
  ASSERT_TRUE(std::filesystem::exists(dir + "/ZEraza.da1")) << "the di1data target writes the data files";
  EXPECT_EQ(std::filesystem::file_size(dir + "/ZEraza.da1"), 262145u);
  auto map = romasm::ParseRamMap(romasm::ReadSource(DI1_SOURCE_DIR "/firmware/ram_map.txt").value);
  ASSERT_TRUE(map.ok());
  test::Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  sim->dataDir = dir;
  LoadDataFiles(*sim);
  ASSERT_TRUE(rec.fatals.empty());
  // labelMaxIndex is the highest label index, so adding 1 gives the number of labels in the RAM
  // map.
  EXPECT_EQ(sim->mem.labelMaxIndex + 1, static_cast<int>(map.value.labels.size()));
  for (const romasm::RamLabel& l : map.value.labels) {
    GetWordByName(*sim, l.name);
    EXPECT_EQ(sim->mem.lastLabelAddress, l.address - 0xC000) << l.name;
  }
  EXPECT_TRUE(rec.fatals.empty());
}

}  // namespace
}  // namespace di1
