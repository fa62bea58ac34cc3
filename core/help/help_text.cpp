#include "core/help/help_text.h"

#include "core/device/rom_reader.h"
#include "core/help/help_stream.h"
#include "core/simulator.h"

namespace di1 {

void BuildHelpText(Simulator& sim) {
  sim.help.text.clear();
  const int32_t page = sim.logic.txtnr;
  const int32_t helpNumber = sim.cursor.helpNumber;
  const int32_t base = rom::BankBase(rom::HelpBank(page));

  // The bank's table entry of the page -> the page's field help table; its
  // entry helpNumber -> the start of the field's help text stream.
  RomReader tables{sim.mem.romB.data(), static_cast<int32_t>(sim.mem.romB.size())};
  const int32_t fieldTable = rom::BankOffset(tables.WordAt(rom::TableEntryOffset(base, rom::HelpTableEntry(page))), base);
  if (tables.broken) return;
  const int32_t start = rom::BankOffset(tables.WordAt(rom::TableEntryOffset(fieldTable, helpNumber)), base);
  if (tables.broken) return;
  ReadHelpStream(sim.mem, base, start, sim.help.text);
}

}  // namespace di1
