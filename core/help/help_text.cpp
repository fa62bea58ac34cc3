#include "core/help/help_text.h"

#include "core/device/device_memory.h"
#include "core/device/rom_reader.h"
#include "core/help/help_stream.h"

namespace di1 {

void BuildHelpText(HelpState& help, const HelpSource& source) {
  const DeviceMemory& mem = source.mem;
  const int32_t page = source.page;
  const int32_t helpNumber = source.helpNumber;
  ReadRecord& reads = help.reads;
  const ReadRecord::Key key{page, helpNumber, mem.loadGeneration};
  if (source.reuseUnchangedRuns && reads.StillHolds(key, mem.ram.data(), source.textSlots)) return;
  help.text.clear();
  ++help.builds;
  reads.Start(key);
  const int32_t base = rom::BankBase(rom::HelpBank(page));

  // The bank's table entry of the page -> the page's field help table; its
  // entry helpNumber -> the start of the field's help text stream.
  RomReader tables{mem.romB.data(), static_cast<int32_t>(mem.romB.size())};
  const int32_t fieldTable =
      rom::BankOffset(tables.WordAt(rom::TableEntryOffset(base, rom::HelpTableEntry(page))), base);
  if (tables.broken) return;
  const int32_t start = rom::BankOffset(tables.WordAt(rom::TableEntryOffset(fieldTable, helpNumber)), base);
  if (tables.broken) return;
  ReadHelpStream(mem, base, start, help.text, &reads);
}

}  // namespace di1
