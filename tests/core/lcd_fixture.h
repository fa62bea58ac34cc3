#pragma once
// Small hand-made firmware for the display tests: a symbol table with the
// words the renderer and the cursor use, and byte code placed into the ROM
// images at device addresses. Byte code is written as a list of pieces:
// bytes, texts and little-endian words, e.g.
//   fx.PageScript(5, {"QNH", 8, "####", 9, 0});

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/test_simulator.h"

namespace di1::test {

struct Word {
  int value;
};

// One piece of byte code: a byte, a text (its characters) or a word.
struct Piece {
  std::vector<uint8_t> bytes;
  Piece(int b) : bytes{static_cast<uint8_t>(b)} {}
  Piece(const char* text) : bytes(text, text + std::char_traits<char>::length(text)) {}
  Piece(Word w) : bytes{static_cast<uint8_t>(w.value & 0xFF), static_cast<uint8_t>((w.value >> 8) & 0xFF)} {}
};

std::vector<uint8_t> Code(std::initializer_list<Piece> pieces);

// RAM words of the fixture (RAM index; device address = 0xC000 + index).
constexpr int kTxtnrw = 0x100;
constexpr int kSektypw = 0x102;
constexpr int kValueA = 0x200;    // "VALAW"
constexpr int kValueB = 0x202;    // "VALBW"
constexpr int kSelector = 0x204;  // "SELW" (a byte is read)
// The thirteen page-local words, in the order the renderer clears them.
constexpr int kPageLocalFirst = 0x120;

inline Word Ram(int index) { return Word{0xC000 + index}; }

struct LcdFixture {
  Recorded rec;
  std::unique_ptr<Simulator> sim;

  LcdFixture();

  // Puts `code` at device address `address` of bank `bank` of ROM image A.
  void PlaceA(int bank, int address, const std::vector<uint8_t>& code);
  // Writes the page-table entry of `page` (bank and index as the renderer
  // finds them) to point at `address`.
  void PageEntry(int page, int address);
  // The usual case: the script of `page` at 0x6100 + 0x100 * slot of its bank.
  void PageScript(int page, const std::vector<uint8_t>& code);

  // Puts `code` at device address `address` of bank `bank` of ROM image B.
  void PlaceB(int bank, int address, const std::vector<uint8_t>& code);

  void ShowPage(int page);  // sets txtnrw
  void SetRamWord(int index, int value);
  int RamWord(int index) const;
  std::string ScreenRow(int row) const;
};

}  // namespace di1::test
