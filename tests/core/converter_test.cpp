#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/device/converter.h"
#include "core/device/data_files.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Unshift(std::string s) {
  for (char& c : s) c = static_cast<char>(static_cast<unsigned char>(c) - kDa2CharShift);
  return s;
}

TEST(ProgramImageWriter, CopiesTheBlocksBehindTheVersionByte) {
  std::string dir = test::ScratchDir("conv-prg");
  std::string image(0x50001, '\0');
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<char>(i * 7 + 3);
  WriteFile(dir + "/KV3028DE.PRG", image);

  ConverterResult r = WriteProgramDataFile(dir + "/KV3028DE.PRG", dir);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.message, " 262145 Bytes geschrieben\nZEraza.da1 fertig!");
  std::string data = ReadAll(dir + "/ZEraza.da1");
  ASSERT_EQ(data.size(), 262145u);
  EXPECT_EQ(data[0], 1);
  EXPECT_EQ(data[1], image[0x10001]);
  EXPECT_EQ(data[262144], image[0x10001 + 262143]);
  EXPECT_FALSE(std::filesystem::exists(dir + "/ZEraza.da1.tmp"));
}

TEST(ProgramImageWriter, MissingOrShortImageLeavesAGoodDataFileAlone) {
  std::string dir = test::ScratchDir("conv-prg-bad");
  WriteFile(dir + "/ZEraza.da1", "good");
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
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da1"), "good");
  }
}

TEST(SymbolFileWriter, WritesRamSymbolsShiftedAndCountsThem) {
  std::string dir = test::ScratchDir("conv-sym");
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
  std::string line2 = data.substr(4, data.find("\r\n", 4) - 4);
  EXPECT_EQ(Unshift(line2), "C000ALPHA");

  // Loaded back, ALPHA is RAM index 0 and QNHW index 0x1A2.
  test::Recorded rec;
  auto sim = test::MakeTestSimulator(rec);
  sim->dataDir = dir;
  WriteFile(dir + "/ZEraza.da1", std::string(kDa1Size, '\x01'));
  LoadDataFiles(*sim);
  EXPECT_EQ(LabelIndexByName(*sim, "alpha"), 0);
  EXPECT_EQ(LabelIndex(*sim, Var::qnhw), 0x1A2);
  EXPECT_EQ(sim->mem.labelMaxIndex, 1);
}

TEST(SymbolFileWriter, HeaderOnlyGivesTheVersionLineAndZeroLabels) {
  std::string dir = test::ScratchDir("conv-sym-empty");
  WriteFile(dir + "/SR_B1.SYM", "HEADER\nHEADER\n");
  ConverterResult r = WriteSymbolDataFile(dir + "/SR_B1.SYM", dir);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.message, " 0 Marken gefunden\nZEraza.da2 fertig!");
  EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "01\r\n");
}

TEST(SymbolFileWriter, MissingFileOrLineWithoutTabKeepsTheOldDataFile) {
  std::string dir = test::ScratchDir("conv-sym-bad");
  WriteFile(dir + "/ZEraza.da2", "old");
  WriteFile(dir + "/NOTAB.SYM", "H\nH\nALPHA\tC000\nBETA C002\n");
  struct Case {
    std::string file;
    std::string message;
  } cases[] = {
      {dir + "/NONE.SYM", "NONE.SYM fehlt!"},
      {dir + "/NOTAB.SYM", "Zeile 4 in NOTAB.SYM ohne Tabulator!"},
  };
  for (const Case& c : cases) {
    ConverterResult r = WriteSymbolDataFile(c.file, dir);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(ReadAll(dir + "/ZEraza.da2"), "old");
  }
}

}  // namespace
}  // namespace di1
