#pragma once
// The two data files the simulator reads at start-up and at every language
// switch:
//   ZEraza.da1  version byte, then ROM images A and B in an English and a
//               German variant, stored scrambled (see scramble_key.h).
//   ZEraza.da2  version line, then one label a line, "AAAANAME" with every
//               character shifted by +10; lines end in CR LF.

#include <cstdint>
#include <string>

#include "core/device/device_memory.h"

namespace di1 {

struct Simulator;

// What the loader reads and fills: the data folder, the language and the
// version the files must carry; the images and the symbol table go into
// `mem`, faults to `host`. core/simulator.cpp builds it from the simulator,
// so a caller that holds the simulator passes it as it is.
struct DataFileContext {
  DataFileContext(Simulator& sim);  // not explicit: a simulator converts
  DataFileContext(DeviceMemory& mem, const Host& host, const std::string& dataDir, int16_t language,
                  const std::string& versionText)
      : mem(mem), host(host), dataDir(dataDir), language(language), versionText(versionText) {}
  DeviceMemory& mem;
  const Host& host;
  const std::string& dataDir;  // folder holding ZEraza.da1 and ZEraza.da2
  int16_t language;            // 0 German, -1 English
  const std::string& versionText;
};

constexpr const char* kDataFile1 = "ZEraza.da1";
constexpr const char* kDataFile2 = "ZEraza.da2";

// File offsets of the blocks in ZEraza.da1.
constexpr int32_t kDa1RomAEnglish = 0x00001;
constexpr int32_t kDa1RomBEnglish = 0x10001;
constexpr int32_t kDa1RomAGerman = 0x20001;
constexpr int32_t kDa1RomBGerman = 0x30001;
constexpr int32_t kDa1Size = 262145;
// Each image fits the 64 KiB block it starts; the file is the version byte
// and four blocks.
constexpr int32_t kDa1BlockSize = 0x10000;
static_assert(kDa1RomBEnglish - kDa1RomAEnglish == kDa1BlockSize &&
              kDa1RomAGerman - kDa1RomBEnglish == kDa1BlockSize &&
              kDa1RomBGerman - kDa1RomAGerman == kDa1BlockSize && kDa1Size == kDa1RomBGerman + kDa1BlockSize);
static_assert(kRomASize <= kDa1BlockSize && kRomBSize <= kDa1BlockSize);
constexpr int kDa2CharShift = 10;
// The most ZEraza.da2 may hold: 3001 label lines of a few hundred characters
// fit many times over; a larger file is refused rather than read.
constexpr uint64_t kMaxDa2Bytes = 1 << 20;

// Fills ROM images A and B, the symbol table, labelMaxIndex and the reverse
// label table from the data files in files.dataDir for files.language. A missing,
// unreadable or unusable file ends the program through Fatal with a message
// that says which and why; a wrong version warns.
void LoadDataFiles(const DataFileContext& files);
// The two halves of LoadDataFiles, in its order: the ROM images from
// ZEraza.da1, then the symbol table from ZEraza.da2.
void LoadFirstDataFile(const DataFileContext& files);
void LoadSecondDataFile(const DataFileContext& files);

// The loader's rules for one label line of ZEraza.da2 with the shift undone
// ("AAAAname"): at least the four address characters, and an address in RAM
// (0xC000..0xFFFF). The converter checks what it writes by the same rules.
enum class LabelLineFault { kNone, kTooShort, kOutsideRam };
LabelLineFault CheckLabelLine(const std::string& decoded);

// A carriage return left inside a line read up to its line feed: the file's
// lines end in CR alone (or a CR stands where no character may).
bool HasLoneCarriageReturn(const std::string& lineWithoutEnd);

// The address field of a label line: text to number as the firmware tools
// write it (upper-cased; each character counts as code - 48, less 7 more when
// that is above 10).
int32_t HexValue(const std::string& text);

}  // namespace di1
