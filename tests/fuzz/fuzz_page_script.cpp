// The screen renderer and the field cursor on a random ROM image A.
//
// Input: page selector, cursor, menu state, two RAM pattern bytes, two text
// slot pattern bytes, then bytes that overwrite ROM image A from the start of
// the page's bank (page table and scripts); the rest of the image stays the
// demonstration firmware's. Each input runs two renders, as a redraw cycle
// does: a page change, then the same page again.
//
// Besides memory errors and undefined behaviour it checks what the renderer
// and the cursor promise for any data: the cursor lies on a declared field
// (0..last field index), every changed cell was drawn, and a page number
// without a script shows a blank screen.

#include <algorithm>

#include "core/device/rom_format.h"
#include "core/lcd/field_cursor.h"
#include "core/lcd/renderer.h"
#include "tests/fuzz/fuzz_support.h"

namespace di1::fuzz {
namespace {

void CheckAfterRender(const Simulator& sim, int32_t page) {
  const RenderState& r = sim.render;
  const int32_t last = sim.cursor.lastFieldIndex;
  if (last < 0 || last >= rom::kFieldRoom) Finding("last field index outside the field tables");
  if (sim.logic.csrnr < 0 || sim.logic.csrnr > last) Finding("cursor not on a declared field");
  if (!std::equal(r.screen.begin(), r.screen.begin() + kScreenCells, r.drawn.begin()))
    Finding("a changed cell was not drawn");
  if ((page < -1 || page > 23) &&
      std::any_of(r.screen.begin(), r.screen.begin() + kScreenCells, [](uint8_t c) { return c != ' '; }))
    Finding("a page without a script shows characters");
}

}  // namespace
}  // namespace di1::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace di1;
  using namespace di1::fuzz;
  const Simulator& base = ReferenceSimulator();
  static Simulator s = base;

  InputReader in(data, size);
  const int32_t page = PageFromByte(in.Byte());
  const int32_t cursor = static_cast<int8_t>(in.Byte());
  const uint8_t menu = in.Byte();
  const uint8_t ramStep = in.Byte(), ramOffset = in.Byte();
  const uint8_t slotStep = in.Byte(), slotOffset = in.Byte();

  s.render = base.render;
  s.cursor = base.cursor;
  s.display = base.display;
  s.logic = base.logic;
  FillPattern(s.mem.ram, ramStep, ramOffset);
  FillPattern(s.logic.textSlots, slotStep, slotOffset);
  SetWord(s, Var::txtnrw, page);
  s.logic.csrnr = cursor;
  s.logic.menues0 = menu & 3;
  s.logic.menues1 = (menu >> 2) & 3;

  s.mem.romA = base.mem.romA;
  const size_t bankBase = rom::BankBase(rom::PageBank(page));
  const std::string_view image = in.Rest();
  std::copy_n(image.begin(), std::min(image.size(), s.mem.romA.size() - bankBase),
              s.mem.romA.begin() + bankBase);
  ++s.mem.loadGeneration;  // runs kept from the last input are of another ROM

  for (int round = 0; round < 2; ++round) {
    Render(s);
    UpdateFieldCursor(s);
    CheckAfterRender(s, page);
  }
  return 0;
}
