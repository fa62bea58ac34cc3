#pragma once
// Filling the RAM symbol table of the device memory: the one way the data
// files, the firmware assembler and the test fixtures put labels in.

#include <cstdint>
#include <string>
#include <vector>

namespace di1 {

struct DeviceMemory;

struct SymbolEntry {
  std::string name;  // as the lookup compares it: upper case
  int32_t index;     // RAM index (device address - 0xC000)
};

// Puts the entries, in the given order (the lookup needs them sorted by
// character code), into the slots from 0 on; entries beyond the table's room
// are left out. Sets labelMaxIndex and writes the reverse label of each
// entry's index; where two labels share an index the later one stays.
void InstallSymbolTable(DeviceMemory& mem, const std::vector<SymbolEntry>& entries);

}  // namespace di1
