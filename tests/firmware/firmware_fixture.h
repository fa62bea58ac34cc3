#pragma once

#include <filesystem>
// Small firmware sources for the assembler tests.

#include <string>
#include <vector>

#include "firmware/romasm/assembler.h"

namespace di1::test {

// A few words and bytes: qnhw, mcw, lcd1, lcd2, txtnrw (words), sel, sel2
// (bytes), name (text 8).
inline const char* kSmallRamMap =
    "word txtnrw qnhw mcw lcd1 lcd2\n"
    "byte sel sel2\n"
    "text 8 name\n";

inline romasm::RamMap SmallRamMap() { return romasm::ParseRamMap({"ram.map", kSmallRamMap}).value; }

// Sources for one page (and optionally its help) with the small RAM map.
inline romasm::FirmwareSources Sources(const std::vector<std::string>& pages,
                                       const std::vector<std::string>& helps = {}) {
  romasm::FirmwareSources s;
  s.ramMap = {"ram.map", kSmallRamMap};
  for (size_t i = 0; i < pages.size(); ++i) s.pages.push_back({"p" + std::to_string(i) + ".page", pages[i]});
  for (size_t i = 0; i < helps.size(); ++i) s.helps.push_back({"h" + std::to_string(i) + ".help", helps[i]});
  return s;
}

// The demonstration firmware's sources, read from firmware/ as the build reads them.
inline romasm::FirmwareSources DemonstrationSources() {
  namespace fs = std::filesystem;
  const std::string root = DI1_SOURCE_DIR "/firmware";
  romasm::FirmwareSources src;
  src.ramMap = romasm::ReadSource(root + "/ram_map.txt").value;
  for (const char* dir : {"/pages", "/help"})
    for (const auto& e : fs::directory_iterator(root + dir)) {
      const std::string ext = e.path().extension().string();
      auto s = romasm::ReadSource(e.path().string());
      (ext == ".page" ? src.pages : ext == ".help" ? src.helps : src.helpIncludes).push_back(s.value);
    }
  return src;
}

// A zeroed RAM image with some bytes set: {ram map name, value} (words are
// stored little-endian, bytes as the low byte).
inline std::vector<uint8_t> Ram(const romasm::RamMap& map,
                                const std::vector<std::pair<std::string, int>>& values) {
  std::vector<uint8_t> ram(16384, 0);
  for (const auto& [name, v] : values) {
    const romasm::RamLabel* l = map.Find(name);
    if (!l) continue;
    const int i = l->address - 0xC000;
    ram[i] = static_cast<uint8_t>(v & 0xFF);
    if (l->kind == romasm::RamKind::Word) ram[i + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }
  return ram;
}

// True if some error contains `part`.
inline bool HasError(const std::vector<std::string>& errors, const std::string& part) {
  for (const std::string& e : errors)
    if (e.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace di1::test
