// The display's share of a redraw cycle: an unchanged page must blit nothing,
// and a page change blits the frame, the non-blank cells and the highlight.
// Each benchmark reports its blits per iteration as the counter "blits".
//
// With the data files in the build folder the whole redraw cycle runs on the
// real start page; without them a small hand-made main page stands in and
// only the display steps (render, field cursor, help text, twice) run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/device/rom_format.h"
#include "core/device/symbol_table.h"
#include "core/help/help_text.h"
#include "core/lcd/field_cursor.h"
#include "core/lcd/renderer.h"
#include "core/panel/virtual_clock.h"
#include "core/shell/startup.h"
#include "core/simulator.h"

#ifndef DI1_BUILD_DIR
#define DI1_BUILD_DIR "."
#endif

namespace di1 {
namespace {

struct Bench {
  std::unique_ptr<Simulator> sim;
  bool realData = false;
};

void Put(std::vector<uint8_t>& out, std::initializer_list<int> bytes) {
  for (int b : bytes) out.push_back(static_cast<uint8_t>(b));
}
void PutWord(std::vector<uint8_t>& out, int w) { Put(out, {w & 0xFF, (w >> 8) & 0xFF}); }
void PutText(std::vector<uint8_t>& out, const std::string& s) { out.insert(out.end(), s.begin(), s.end()); }

// A main page with a frame, eight numbers on three row groups and four
// fields, plus its help text.
void InstallFixture(Simulator& sim) {
  std::vector<SymbolEntry> symbols = {{"TXTNRW", 0x100}, {"SEKTYPW", 0x102}};
  const char* local[] = {"INDEX1W", "INDEX2W", "INDEX3W", "FLAG1W",  "FLAG2W",  "FLAG3W", "FLAG4W",
                         "SWZLR1W", "SWZLR2W", "SWZLR3W", "SWZLR4W", "SWZLR5W", "SWZLR6W"};
  for (int i = 0; i < 13; ++i) symbols.push_back({local[i], 0x120 + 2 * i});
  for (int i = 0; i < 8; ++i) symbols.push_back({"VAL" + std::to_string(i) + "W", 0x200 + 2 * i});
  std::sort(symbols.begin(), symbols.end(),
            [](const SymbolEntry& a, const SymbolEntry& b) { return a.name < b.name; });
  InstallSymbolTable(sim.mem, symbols);
  for (int i = 0; i < 8; ++i)
    sim.mem.ram[0x200 + 2 * i] = static_cast<uint8_t>(37 * i + 5);  // page 0 stays: txtnrw is 0

  std::vector<uint8_t> script;
  Put(script, {rom::kDeclareFields, 4});
  for (int i = 0; i < 4; ++i) Put(script, {3 + 2 * i, 12, 5, i});
  for (int i = 0; i < 4; ++i) {
    PutWord(script, 0xC200 + 2 * i);
    PutWord(script, 0);
    PutWord(script, 999);
  }
  for (int row = 0; row < 12; ++row) {
    Put(script, {rom::kDeclareValues, 2});
    PutWord(script, 0xC200 + 2 * (row % 8));
    PutWord(script, 0xC200 + 2 * ((row + 3) % 8));
    PutText(script, row % 3 == 0 ? "ALT  " : "VARIO");
    Put(script, {rom::kShowValue});
    PutText(script, "+###.#");
    Put(script, {rom::kFormatEnd});
    PutText(script, " $ ");
    Put(script, {rom::kShowValue});
    PutText(script, ">##");
    Put(script, {rom::kFormatEnd});
  }
  Put(script, {rom::kEnd});
  const int start = 0x6100;
  const int entry = rom::TableEntryOffset(rom::BankBase(rom::PageBank(0)), rom::PageTableIndex(0));
  sim.mem.romA[entry] = start & 0xFF;
  sim.mem.romA[entry + 1] = start >> 8;
  std::copy(script.begin(), script.end(),
            sim.mem.romA.begin() + rom::BankOffset(start, rom::BankBase(rom::PageBank(0))));

  // Help: bank 0, entry 2 -> field table at 0x6100 -> four streams.
  auto& b = sim.mem.romB;
  const int helpEntry = rom::TableEntryOffset(rom::BankBase(rom::HelpBank(0)), rom::HelpTableEntry(0));
  b[helpEntry] = 0x00;
  b[helpEntry + 1] = 0x61;
  std::vector<uint8_t> help;
  PutText(help, "Help of the field");
  Put(help, {rom::kLineBreak, rom::kLineBreak, rom::kLineBreak});
  PutText(help, "shown under the cursor.");
  Put(help, {rom::kEnd});
  for (int i = 0; i < 4; ++i) {
    b[0x100 + 2 * i] = 0x00;
    b[0x100 + 2 * i + 1] = 0x62;
  }
  std::copy(help.begin(), help.end(), b.begin() + 0x200);
}

Bench MakeBench() {
  Host host;
  host.fatal = [](const std::string& text) { throw std::runtime_error(text); };
  Bench bench{MakeSimulator(host), false};
  const std::string dir = DI1_BUILD_DIR;
  if (std::filesystem::exists(dir + "/ZEraza.da1") && std::filesystem::exists(dir + "/ZEraza.da2")) {
    bench.sim->dataDir = dir;
    StartSimulator(*bench.sim);
    VirtualClock clock;
    SyncTimers(clock, *bench.sim);
    Advance(clock, *bench.sim, 1100);  // the "Start" action shows the first page
    bench.realData = true;
  } else {
    InstallFixture(*bench.sim);
  }
  return bench;
}

void Cycle(Bench& bench) {
  Simulator& sim = *bench.sim;
  if (bench.realData) {
    Redraw(sim);
    return;
  }
  for (int half = 0; half < 2; ++half) {
    Render(sim);
    UpdateFieldCursor(sim);
    BuildHelpText(sim);
  }
}

void ReportBlits(benchmark::State& state, const Bench& bench, uint64_t blits) {
  state.counters["blits"] =
      benchmark::Counter(static_cast<double>(blits), benchmark::Counter::kAvgIterations);
  state.SetLabel(bench.realData ? "data files" : "hand-made page");
}

void BM_RedrawUnchangedPage(benchmark::State& state) {
  Bench bench = MakeBench();
  Cycle(bench);  // the page is on the display
  const uint64_t before = bench.sim->display.blitCount;
  for (auto _ : state) Cycle(bench);
  ReportBlits(state, bench, bench.sim->display.blitCount - before);
}
BENCHMARK(BM_RedrawUnchangedPage);

void BM_RedrawPageChange(benchmark::State& state) {
  Bench bench = MakeBench();
  Cycle(bench);
  const uint64_t before = bench.sim->display.blitCount;
  for (auto _ : state) {
    bench.sim->render.previousPage = 100;  // the page starts afresh
    Cycle(bench);
  }
  ReportBlits(state, bench, bench.sim->display.blitCount - before);
}
BENCHMARK(BM_RedrawPageChange);

}  // namespace
}  // namespace di1
