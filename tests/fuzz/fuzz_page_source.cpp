// The assembler's page parser, code generator and path check (AssemblePage)
// on random page sources, in both languages, with the demonstration RAM map.
//
// Checks: every error names the source file ("file:line: message"), and a
// page the assembler accepts keeps the renderer's limits: placed in ROM
// image A and run by the renderer with RAM all 0, all 255 and a pattern, its
// script ends at an end code and never breaks a limit.

#include <algorithm>

#include "core/device/rom_format.h"
#include "core/lcd/page_script.h"
#include "firmware/romasm/assembler.h"
#include "tests/fuzz/fuzz_support.h"

namespace di1::fuzz {
namespace {

constexpr const char* kFileName = "fuzz.page";

// ROM image A is all 0 but for the page's code, which is cleared again after.
void RunInRenderer(Simulator& sim, const romasm::AssembledPage& page) {
  const int32_t bankBase = rom::BankBase(rom::PageBank(page.facts.page));
  const auto codeAt = sim.mem.romA.begin() + rom::BankOffset(page.address, bankBase);
  std::copy(page.code.begin(), page.code.end(), codeAt);
  sim.render.bankBase = bankBase;
  for (int fill = 0; fill < 3; ++fill) {
    if (fill == 2)
      FillPattern(sim.mem.ram, 37, 1);
    else
      sim.mem.ram.fill(fill == 0 ? 0 : 255);
    sim.render.screen.fill(' ');
    sim.render.fieldAttributes.fill(255);
    if (RunPageScript(ScreenOf(sim), page.address) != ScriptEnd::EndCode)
      Finding("an assembled page breaks a limit of the renderer");
  }
  std::fill_n(codeAt, page.code.size(), 0);
}

}  // namespace
}  // namespace di1::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  static const romasm::RamMap ram =
      romasm::ParseRamMap(romasm::ReadSource(SourceDir() + "/firmware/ram_map.txt").value).value;
  static const std::unique_ptr<Simulator> sim = MakeSimulator(QuietHost());

  const romasm::SourceText source{kFileName, std::string(reinterpret_cast<const char*>(data), size)};
  for (romasm::Language language : {romasm::Language::German, romasm::Language::English}) {
    const auto page = romasm::AssemblePage(source, language, ram);
    for (const std::string& e : page.errors)
      if (e.rfind(std::string(kFileName) + ":", 0) != 0) Finding("error without the file name: " + e);
    if (page.ok()) RunInRenderer(*sim, page.value);
  }
  return 0;
}
