#include "core/device/data_files.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/device/scramble_key.h"
#include "core/device/symbol_table.h"
#include "core/simulator.h"
#include "core/util/numbers.h"
#include "core/util/whole_file.h"

namespace di1 {
namespace {

std::string PathOf(const Simulator& sim, const char* name) {
  return (std::filesystem::path(sim.dataDir) / name).string();
}

template <size_t N>
void Descramble(const std::vector<uint8_t>& file, int32_t offset, std::array<uint8_t, N>& out) {
  ScrambleBlock(file.data() + offset, out.data(), N);  // key index from 0 for each block
}

void LoadFirstFile(Simulator& sim) {
  const std::string path = PathOf(sim, kDataFile1);
  if (!std::filesystem::is_regular_file(path)) Fatal(sim.host, std::string(kDataFile1) + " missing!");
  std::vector<uint8_t> bytes = ReadWholeFile<std::vector<uint8_t>>(path);
  if (bytes.empty()) Fatal(sim.host, std::string(kDataFile1) + " too short!");

  if (bytes[0] != static_cast<uint8_t>(std::stoi(sim.versionText)))
    Warn(sim.host, std::string("wrong version: ") + kDataFile1);

  const bool english = sim.language != 0;
  const int32_t romA = english ? kDa1RomAEnglish : kDa1RomAGerman;
  const int32_t romB = english ? kDa1RomBEnglish : kDa1RomBGerman;
  // A file cut short cannot fill the blocks of this language: stop before
  // reading past its end rather than loading half a firmware.
  if (static_cast<int64_t>(bytes.size()) < static_cast<int64_t>(romB) + kRomBSize)
    Fatal(sim.host, std::string(kDataFile1) + " too short!");
  Descramble(bytes, romA, sim.mem.romA);
  Descramble(bytes, romB, sim.mem.romB);
  ++sim.mem.loadGeneration;
}

void LoadSecondFile(Simulator& sim) {
  const std::string path = PathOf(sim, kDataFile2);
  if (!std::filesystem::is_regular_file(path)) Fatal(sim.host, std::string(kDataFile2) + " missing!");
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // A file whose lines end in CR alone reads as one long line; say so rather
  // than warn about the version and then miss every label.
  if (HasLoneCarriageReturn(line))
    Fatal(sim.host, std::string(kDataFile2) + ": lines end in CR alone, CR LF expected!");
  if (line != sim.versionText) Warn(sim.host, std::string("wrong version: ") + kDataFile2);

  // Read and check every line before touching the tables, so a broken file
  // never leaves a half-replaced symbol table behind.
  std::vector<SymbolEntry> lines;
  int lineNo = 1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (in.eof() && line.empty()) break;  // no label after the last line end
    const std::string where = std::string(kDataFile2) + " line" + NumText(lineNo);
    if (HasLoneCarriageReturn(line)) Fatal(sim.host, where + ": CR without LF, CR LF expected!");
    for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) - kDa2CharShift);
    if (static_cast<int>(lines.size()) >= kMaxLabels)
      Fatal(sim.host, std::string(kDataFile2) + ": more than" + NumText(kMaxLabels) + " labels!");
    switch (CheckLabelLine(line)) {
      case LabelLineFault::kTooShort: Fatal(sim.host, where + ": label line too short!");
      case LabelLineFault::kOutsideRam: Fatal(sim.host, where + ": address outside RAM!");
      case LabelLineFault::kNone: break;
    }
    lines.push_back({line.substr(4), HexValue(line.substr(0, 4)) - kRamBase});
  }

  InstallSymbolTable(sim.mem, lines);
}

}  // namespace

LabelLineFault CheckLabelLine(const std::string& decoded) {
  if (decoded.size() < 4) return LabelLineFault::kTooShort;
  const int32_t address = HexValue(decoded.substr(0, 4));
  if (address < kRamBase || address > 0xFFFF) return LabelLineFault::kOutsideRam;
  return LabelLineFault::kNone;
}

bool HasLoneCarriageReturn(const std::string& lineWithoutEnd) {
  return lineWithoutEnd.find('\r') != std::string::npos;
}

int32_t HexValue(const std::string& text) {
  int32_t value = 0;
  for (char ch : text) {
    int c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') c -= 32;
    int digit = c - 48;
    if (digit > 10) digit -= 7;
    value = value * 16 + digit;
  }
  return value;
}

void LoadFirstDataFile(Simulator& sim) { LoadFirstFile(sim); }
void LoadSecondDataFile(Simulator& sim) { LoadSecondFile(sim); }

void LoadDataFiles(Simulator& sim) {
  LoadFirstDataFile(sim);
  LoadSecondDataFile(sim);
}

}  // namespace di1
