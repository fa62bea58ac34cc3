/*
 * Builds the display-test fixture. The constructor gives a test simulator a small symbol table of
 * named RAM words. The Place functions copy byte code into ROM image A (page scripts and page
 * tables) or ROM image B at device addresses, and each copy bumps the memory's load generation.
 * PageScript combines a script placement with its page-table entry. The remaining helpers read and
 * write RAM words and cut single rows out of the rendered screen.
 */
#include "tests/core/lcd_fixture.h"

#include <algorithm>
#include <cctype>

#include "core/device/device_memory.h"

namespace di1::test {

// The pieces' bytes are joined in order. {"QNH", 8, Word{0x1234}} gives 'Q', 'N', 'H', 8, 0x34,
// 0x12.
std::vector<uint8_t> Code(std::initializer_list<Piece> pieces) {
  std::vector<uint8_t> out;
  for (const Piece& p : pieces) out.insert(out.end(), p.bytes.begin(), p.bytes.end());
  return out;
}

LcdFixture::LcdFixture() : sim(MakeTestSimulator(rec)) {
  std::vector<std::pair<std::string, int>> symbols = {{"TXTNRW", kTxtnrw},
                                                      {"SEKTYPW", kSektypw},
                                                      {"VALAW", kValueA},
                                                      {"VALBW", kValueB},
                                                      {"SELW", kSelector}};
  const char* local[] = {"INDEX1W", "INDEX2W", "INDEX3W", "FLAG1W",  "FLAG2W",  "FLAG3W", "FLAG4W",
                         "SWZLR1W", "SWZLR2W", "SWZLR3W", "SWZLR4W", "SWZLR5W", "SWZLR6W"};
  // The thirteen page-local words sit two bytes apart, from index 0x120 up to 0x138.
  for (int i = 0; i < 13; ++i) symbols.push_back({local[i], kPageLocalFirst + 2 * i});
  // The pairs are put in name order before the table is handed over.
  std::sort(symbols.begin(), symbols.end());
  SetSymbols(*sim, symbols);
}

void LcdFixture::PlaceA(int bank, int address, const std::vector<uint8_t>& code) {
  // Each bank takes 0x5000 bytes of the image, with device address 0x6000 at its start. Bank 1,
  // address 0x6100 lands at image offset 0x5100.
  std::copy(code.begin(), code.end(), sim->mem.romA.begin() + bank * 0x5000 + address - 0x6000);
  ++sim->mem.loadGeneration;  // kept script runs are of the old ROM
}

void LcdFixture::PageEntry(int page, int address) {
  // Pages 0 to 3 use bank 0 with index page + 1, and pages from 4 on use bank 1 with index page -
  // 4. Page 5 and page 0 both have their entry at 0x6002, one in each bank.
  const int bank = page >= 4 ? 1 : 0;
  const int index = page >= 4 ? page - 4 : page + 1;
  PlaceA(bank, 0x6000 + 2 * index, Code({Word{address}}));
}

void LcdFixture::PageScript(int page, const std::vector<uint8_t>& code) {
  const int bank = page >= 4 ? 1 : 0;
  const int slot = page >= 4 ? page - 4 : page + 1;
  // Each slot gets 0x100 bytes. Page 5 (bank 1, slot 1) gets 0x6200, and page 2 (bank 0, slot 3)
  // gets 0x6400.
  const int address = 0x6100 + 0x100 * slot;
  PlaceA(bank, address, code);
  PageEntry(page, address);
}

void LcdFixture::PlaceB(int bank, int address, const std::vector<uint8_t>& code) {
  std::copy(code.begin(), code.end(), sim->mem.romB.begin() + bank * 0x5000 + address - 0x6000);
  ++sim->mem.loadGeneration;  // kept help texts are of the old ROM
}

void LcdFixture::ShowPage(int page) { SetRamWord(kTxtnrw, page); }

void LcdFixture::SetRamWord(int index, int value) { WriteWordAt(sim->mem, index, value); }

int LcdFixture::RamWord(int index) const { return ReadWordAt(sim->mem, index); }

std::string LcdFixture::ScreenRow(int row) const {
  const auto& s = sim->render.screen;
  // The screen is stored as 20 characters per row, so row 3 is characters 60 to 79.
  return std::string(s.begin() + 20 * row, s.begin() + 20 * row + 20);
}

}  // namespace di1::test
