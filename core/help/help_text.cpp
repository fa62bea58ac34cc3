#include "core/help/help_text.h"

#include "core/help/help_stream.h"
#include "core/lcd/rom_reader.h"
#include "core/simulator.h"

namespace di1 {
namespace {

// Pages up to 2 keep their help in bank 0, page 3 in bank 1, the others in
// bank 2.
int32_t HelpBankBase(int32_t page) {
  if (page <= 2) return 0;
  if (page == 3) return kBankSize;
  return 2 * kBankSize;
}

}  // namespace

void BuildHelpText(Simulator& sim) {
  const int32_t page = sim.logic.txtnr;
  const int32_t helpNumber = sim.cursor.helpNumber;
  ReadRecord& reads = sim.help.reads;
  const ReadRecord::Key key{page, helpNumber, sim.mem.loadGeneration};
  if (sim.reuseUnchangedRuns &&
      reads.StillHolds(key, sim.mem.ram.data(), sim.logic.textSlots.data())) {
    return;
  }
  sim.help.text.clear();
  ++sim.help.builds;
  reads.Start(key);
  const int32_t base = HelpBankBase(page);

  // Bank page table entry page + 2 -> the page's field help table; its entry
  // helpNumber -> the start of the field's help text stream.
  RomReader rom{sim.mem.romB.data(), static_cast<int32_t>(sim.mem.romB.size())};
  const int32_t fieldTable = BankOffset(rom.WordAt(base + 2 * (page + 2)), base);
  if (rom.broken) return;
  const int32_t start = BankOffset(rom.WordAt(fieldTable + 2 * helpNumber), base);
  if (rom.broken) return;
  ReadHelpStream(sim.mem, base, start, sim.help.text, &reads);
}

}  // namespace di1
