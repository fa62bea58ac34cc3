#include "core/device/symbol_table.h"

#include "core/device/device_memory.h"

namespace di1 {

void InstallSymbolTable(DeviceMemory& mem, const std::vector<SymbolEntry>& entries) {
  const size_t count = entries.size() < static_cast<size_t>(kMaxLabels) ? entries.size() : kMaxLabels;
  for (size_t s = 0; s < count; ++s) {
    mem.labels[s] = entries[s].name;
    mem.addresses[s] = entries[s].index;
  }
  mem.labelMaxIndex = static_cast<int32_t>(count) - 1;
  // Rebuilt from scratch: a label of an earlier load does not linger. A
  // later label at the same index replaces an earlier one.
  mem.reverseLabelSlots.fill(-1);
  for (size_t s = 0; s < count; ++s) {
    const int32_t index = entries[s].index;
    if (index >= 0 && index < kRamSize) mem.reverseLabelSlots[index] = static_cast<int16_t>(s);
  }
  ++mem.loadGeneration;  // labels resolved before now may lie elsewhere
}

}  // namespace di1
