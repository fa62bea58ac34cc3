#pragma once
// The device memory image (the instrument's RAM at device addresses
// 0xC000..0xFFFF), the two firmware ROM images, the RAM symbol table and the
// label accessors through which almost all device state flows.
//
// Words are little-endian and read as signed 16-bit values, bytes as signed
// 8-bit values; both are handed out as int32_t. A label is looked up by a
// bounded walk of at most 20 probes over the sorted symbol table; a label the
// walk does not reach is a fault of the data files and ends the program.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/device/firmware_vars.h"
#include "core/device/rom_format.h"
#include "core/host.h"

namespace di1 {

constexpr int kRamSize = 16384;  // device addresses 0xC000..0xFFFF
constexpr int kRamBase = 0xC000;
constexpr int kRomASize = 40960;  // page scripts, two banks of 0x5000
constexpr int kRomBSize = 61440;  // help text streams, three banks of 0x5000
static_assert(kRamBase + kRamSize == 0x10000, "RAM runs up to the top of the address space");
static_assert(kRomASize == rom::kPageBanks * rom::kBankSize, "ROM image A is its page banks");
static_assert(kRomBSize == rom::kHelpBanks * rom::kBankSize, "ROM image B is its help banks");
constexpr int kMaxLabels = 3001;
constexpr int kLookupProbes = 20;

// The program names its labels by fixed texts and looks the same ones up
// again and again, with the same result while the symbol table stays. The
// cache remembers, for a label text (where it lies and what it says), the
// RAM index the walk found, for the symbol table generation it found it in.
// Only found labels are kept: a missing one runs the walk and fails each time.
struct LabelCache {
  static constexpr int kEntries = 512;
  static constexpr size_t kMaxText = 23;  // longer texts are not kept
  struct Entry {
    const char* where = nullptr;
    uint8_t size = 0;
    char text[kMaxText] = {};
    int32_t address = 0;
    uint64_t generation = 0;
  };
  std::array<Entry, kEntries> entries{};
};

struct DeviceMemory {
  std::array<uint8_t, kRamSize> ram{};
  std::array<uint8_t, kRomASize> romA{};
  std::array<uint8_t, kRomBSize> romB{};
  // Symbol table: upper-case names sorted by character code, and their RAM
  // indexes (device address - 0xC000), slot by slot.
  std::array<std::string, kMaxLabels> labels;
  std::array<int32_t, kMaxLabels> addresses{};
  int32_t labelMaxIndex = -1;  // last occupied slot; -1 for an empty table
  // The symbol-table slot of the label that names each RAM index (-1 where
  // none starts); ReverseLabel gives its text. A slot, not a copy of the
  // name: 16384 strings would cost half a megabyte for a table read only by
  // the trace output.
  std::array<int16_t, kRamSize> reverseLabelSlots = [] {
    std::array<int16_t, kRamSize> none;
    none.fill(-1);
    return none;
  }();
  // RAM index of the label found by the most recent successful lookup.
  int32_t lastLabelAddress = 0;
  uint64_t lookups = 0;  // walks over the symbol table since creation
  // Stores through WriteWordAt/WriteByteAt that changed a RAM byte: equal
  // counts around a stretch of code mean it left the RAM as it was.
  uint64_t ramChanges = 0;
  // Counts the fillings of the ROM images and the symbol table (the data-file
  // loader; tests that write them directly). What is derived from them and
  // kept between events (script and help runs, resolved labels) is valid only
  // for the generation it was made from.
  uint64_t loadGeneration = 0;
  LabelCache labelCache;
  // The RAM index of each catalogued variable, resolved at its first use in
  // a load generation: `varResolvedIn` holds that generation + 1 (0: not yet).
  // A missing label is never entered, so it fails at each use, as without
  // the table.
  std::array<int32_t, kVarCount> varIndexes{};
  std::array<uint64_t, kVarCount> varResolvedIn{};
  // False: every lookup walks the symbol table (the reference the tests
  // compare the remembered answers with).
  bool rememberLabels = true;
};

// Looks `label` up (case does not matter) and returns its RAM index, also
// storing it in lastLabelAddress. A label not reached within 20 probes
// reports "Label not found:" through Fatal. Allocates nothing on the heap
// (but for a label text longer than 64 characters). A label text found
// before in the same symbol table is answered from the label cache.
int32_t FindLabel(DeviceMemory& mem, const Host& host, std::string_view label);
// The same lookup for a catalogued firmware variable: every access by Var
// passes here. Answered from the table indexed by Var once the variable was
// found in the current load generation (inline: the logic pass makes about
// two hundred such accesses an event); the walk is FindVarByWalk.
int32_t FindVarByWalk(DeviceMemory& mem, const Host& host, Var v);
inline int32_t FindVar(DeviceMemory& mem, const Host& host, Var v) {
  const auto i = static_cast<size_t>(VarIndex(v));
  if (mem.rememberLabels && mem.varResolvedIn[i] == mem.loadGeneration + 1) [[likely]] {
    mem.lastLabelAddress = mem.varIndexes[i];
    return mem.varIndexes[i];
  }
  return FindVarByWalk(mem, host, v);
}

// Signed word at `label` (-32768..32767). A word at RAM index 16383 has no
// high byte inside the image; it reads as if that byte were 0.
int32_t GetWord(DeviceMemory& mem, const Host& host, std::string_view label);
// Stores a word; value may be given signed or unsigned (-65536..65535).
// At RAM index 16383 only the low byte is written.
void SetWord(DeviceMemory& mem, const Host& host, std::string_view label, int32_t value);
// Signed byte at `label` (-128..127).
int32_t GetByte(DeviceMemory& mem, const Host& host, std::string_view label);
// Stores a byte; value may be given signed or unsigned (-256..255).
void SetByte(DeviceMemory& mem, const Host& host, std::string_view label, int32_t value);

// The label that names RAM `index` (empty where none starts, or outside RAM).
const std::string& ReverseLabel(const DeviceMemory& mem, int32_t index);

// Direct access by RAM index, clamped to the image: indexes outside it read
// as 0 and are not written. Inline, as the accessors by Var below.
inline uint8_t ReadByteAt(const DeviceMemory& mem, int32_t index) {
  return (index >= 0 && index < kRamSize) ? mem.ram[static_cast<size_t>(index)] : 0;
}
inline int32_t ReadWordAt(const DeviceMemory& mem, int32_t index) {
  const int32_t v = ReadByteAt(mem, index) + 256 * ReadByteAt(mem, index + 1);
  return v > 32767 ? v - 65536 : v;
}
// Signed byte (-128..127).
inline int32_t ReadSignedByteAt(const DeviceMemory& mem, int32_t index) {
  const int32_t v = ReadByteAt(mem, index);
  return v > 127 ? v - 256 : v;
}
// Stores one byte, counting it in ramChanges when it changes the RAM.
inline void StoreByteAt(DeviceMemory& mem, int32_t index, uint8_t value) {
  if (index < 0 || index >= kRamSize) return;
  uint8_t& b = mem.ram[static_cast<size_t>(index)];
  if (b != value) {
    ++mem.ramChanges;
    b = value;
  }
}
// A word or byte store of a signed or unsigned value.
inline void WriteWordAt(DeviceMemory& mem, int32_t index, int32_t value) {
  if (value < 0) value += 65536;
  value &= 0xFFFF;
  StoreByteAt(mem, index, static_cast<uint8_t>(value % 256));
  StoreByteAt(mem, index + 1, static_cast<uint8_t>(value / 256));
}
inline void WriteByteAt(DeviceMemory& mem, int32_t index, int32_t value) {
  if (value < 0) value += 256;
  StoreByteAt(mem, index, static_cast<uint8_t>(value & 0xFF));
}

// The same accessors for a catalogued firmware variable.
inline int32_t GetWord(DeviceMemory& mem, const Host& host, Var v) {
  return ReadWordAt(mem, FindVar(mem, host, v));
}
inline void SetWord(DeviceMemory& mem, const Host& host, Var v, int32_t value) {
  WriteWordAt(mem, FindVar(mem, host, v), value);
}
inline int32_t GetByte(DeviceMemory& mem, const Host& host, Var v) {
  return ReadSignedByteAt(mem, FindVar(mem, host, v));
}
inline void SetByte(DeviceMemory& mem, const Host& host, Var v, int32_t value) {
  WriteByteAt(mem, FindVar(mem, host, v), value);
}

}  // namespace di1
