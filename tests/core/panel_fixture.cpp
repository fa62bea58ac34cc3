#include "tests/core/panel_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/device/data_files.h"
#include "core/device/scramble_key.h"
#include "core/panel/panel_input.h"
#include "core/shell/startup.h"
#include "tests/support/logic_fixture.h"

namespace di1::test {
namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

// Test processes may run side by side: each writes its own copy under a
// private name and renames it into place, so no reader sees a partial file.
void WriteFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path tmp = path.string() + ".tmp" + std::to_string(getpid());
  std::ofstream(tmp, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::filesystem::rename(tmp, path);
}

// Lines each made-up page declares: the menu page has lines 0..11 (one
// beyond a screen), the main page 0..9, every other page 0..7.
int FieldCount(int page) { return page == -1 ? 12 : page == 0 ? 10 : 8; }

void PutWord(std::string& rom, int offset, int value) {
  rom[offset] = static_cast<char>(value & 0xFF);
  rom[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// ROM image A whose page scripts draw nothing and only declare fields, one a
// row, all editing the word at `fieldIndex` within -1000..1000.
std::string MadeUpRomA(int fieldIndex) {
  std::string rom(kRomASize, '\0');
  for (int page = -1; page <= 23; ++page) {
    const int base = page >= 4 ? 0x5000 : 0;
    const int t = page >= 4 ? page - 4 : page + 1;
    const int script = 0x100 + 0x100 * t;
    PutWord(rom, base + 2 * t, 0x6000 + script);
    const int n = FieldCount(page);
    int at = base + script;
    rom[at++] = 7;
    rom[at++] = static_cast<char>(n);
    for (int k = 0; k < n; ++k) {
      const char attributes[] = {static_cast<char>(k), 0, 5, 0};  // row, column, width, help
      for (char b : attributes) rom[at++] = b;
    }
    for (int k = 0; k < n; ++k) {
      PutWord(rom, at, kRamBase + fieldIndex);
      PutWord(rom, at + 2, -1000);
      PutWord(rom, at + 4, 1000);
      at += 6;
    }
    rom[at] = 0;  // end of the script
  }
  return rom;
}

std::string Scrambled(const std::string& block) {
  std::string out(block.size(), '\0');
  BlockScrambler scrambler;  // the same rule scrambles and descrambles
  for (size_t i = 0; i < block.size(); ++i)
    out[i] = static_cast<char>(scrambler.Apply(static_cast<uint8_t>(block[i])));
  return out;
}

std::string WriteMadeUpDataFiles() {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "di1-test-panel-data";
  std::filesystem::create_directories(dir);
  const auto symbols = MadeUpSymbols();
  const auto field =
      std::find_if(symbols.begin(), symbols.end(), [](const auto& s) { return s.first == "TESTWERTW"; });
  const std::string romA = Scrambled(MadeUpRomA(field->second));
  std::string da1(kDa1Size, '\0');  // zero bytes pass the descrambler unchanged
  da1[0] = 1;                       // version "01"
  da1.replace(kDa1RomAEnglish, romA.size(), romA);
  da1.replace(kDa1RomAGerman, romA.size(), romA);
  WriteFileAtomically(dir / kDataFile1, da1);

  std::ostringstream da2;
  da2 << "01\r\n";
  for (const auto& [name, index] : symbols) {
    char address[5];
    std::snprintf(address, sizeof address, "%04X", kRamBase + index);
    std::string line = address + name;
    for (char& c : line) c = static_cast<char>(c + kDa2CharShift);
    da2 << line << "\r\n";
  }
  WriteFileAtomically(dir / kDataFile2, da2.str());
  return dir.string();
}

}  // namespace

std::vector<std::pair<std::string, int>> MadeUpSymbols(int namespIndex) {
  // Every catalogued firmware variable.
  std::vector<std::string> names = CatalogueLabels();
  for (std::string& n : names) n = Upper(n);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::pair<std::string, int>> symbols;
  for (size_t i = 0; i < names.size(); ++i) {
    const int index = 0x100 + 32 * static_cast<int>(i);
    symbols.push_back({names[i], names[i] == "NAMESP" && namespIndex >= 0 ? namespIndex : index});
  }
  return symbols;
}

std::string PanelDataDir(PanelData data) {
  if (data == PanelData::Build) return DI1_BUILD_DIR;
  static const std::string madeUp = WriteMadeUpDataFiles();
  return madeUp;
}

Panel::Panel(PanelData data) : sim(MakeTestSimulator(rec)) {
  sim->dataDir = PanelDataDir(data);
  StartSimulator(*sim);
  SyncTimers(clock, *sim);
}

std::unique_ptr<Panel> Panel::Running(PanelData data) {
  auto p = std::make_unique<Panel>(data);
  p->Wait(1000);
  return p;
}

void Panel::StopFlightTimers() {
  sim->timers[TimerId::Heading].enabled = false;
  sim->timers[TimerId::Wind].enabled = false;
  SyncTimers(clock, *sim);
}

void Panel::ShowPage(int32_t page, int32_t line) {
  sim->logic.txtnr = page;
  sim->logic.openedFromMenu = 0;
  SetWord(*sim, Var::txtnrw, page);
  Redraw(*sim);
  sim->logic.csrnr = line;
}

void Panel::ShowMenu(int32_t menues0, int32_t menues1, int32_t menues2, int32_t line) {
  TasterMenu_Click(*sim);  // from the main page: the main menu
  sim->logic.menues0 = menues0;
  sim->logic.menues1 = menues1;
  sim->logic.menues2 = menues2;
  sim->logic.csrnr = line;
}

}  // namespace di1::test
