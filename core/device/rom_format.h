#pragma once
// The format of the firmware's two ROM images: the byte codes of the page
// scripts (ROM image A) and of the help text streams (ROM image B), where
// each page's code and help live, and the limits a page script keeps. The
// renderer, the help reader, the firmware assembler and the tests' reference
// reader all take the format from here.
//
// Every 16-bit operand is little-endian (low byte first). Code addresses are
// device addresses of the bank window 0x6000..0xAFFF; variable addresses are
// device addresses of RAM (0xC000..0xFFFF).

#include <cstdint>

namespace di1::rom {

// ------------------------------------------------------------ byte codes
// Codes 1..5 (control flow) mean the same in page scripts and help streams.
// w = word operand, b = byte operand.
constexpr uint8_t kEnd = 0;
constexpr uint8_t kJump = 1;        // w target
constexpr uint8_t kSelect = 2;      // w variable, w count, count * w targets
constexpr uint8_t kSelectCall = 3;  // w return, then as kSelect
constexpr uint8_t kReturn = 4;      // to the one remembered return point
constexpr uint8_t kCall = 5;        // w return, w target

// Page scripts only.
constexpr uint8_t kDeclareValues = 6;  // b n, n * w variable
constexpr uint8_t kDeclareFields = 7;  // b n, n * 4 b attributes, n * (w variable, w low, w high)
constexpr uint8_t kShowValue = 8;      // format bytes up to kFormatEnd
constexpr uint8_t kFormatEnd = 9;
constexpr uint8_t kFirstTextSlot = 10;  // 10..19: text slot (code - 10), bytes up to kTextSlotEnd
constexpr uint8_t kLastTextSlot = 19;
constexpr uint8_t kTextSlotEnd = 20;
// Every code from here up is a character (page scripts and help streams).
constexpr uint8_t kFirstCharacter = 32;

// Help streams only.
constexpr uint8_t kLineBreak = 13;
constexpr uint8_t kDropped = '_';  // a character code the help reader skips
// Line breaks in a row beyond this many add nothing (one empty line at most).
constexpr int kMaxLineBreaksInARow = 2;

constexpr bool IsControlFlow(uint8_t code) { return code >= kJump && code <= kCall; }
constexpr bool IsTextSlot(uint8_t code) { return code >= kFirstTextSlot && code <= kLastTextSlot; }

// Number formats of kShowValue: sign bytes, a point, and any other byte is
// a digit place.
constexpr uint8_t kFormatSign = '+';   // "+" or "-"
constexpr uint8_t kFormatMinus = '-';  // "-" or a blank
constexpr uint8_t kFormatArrow = '>';  // kArrowLeft when negative, else kArrowRight
constexpr uint8_t kFormatPoint = '.';
constexpr int kMaxDigitPlaces = 5;
constexpr uint8_t kArrowRight = 126;
constexpr uint8_t kArrowLeft = 127;

// Attribute bytes of a declared field, in order; 255 marks an undeclared one.
constexpr int kAttributesPerField = 4;  // row, column, width, help number
constexpr int kWordsPerField = 3;       // RAM word, lowest, highest
constexpr int kFieldDeclarationBytes = kAttributesPerField + 2 * kWordsPerField;
constexpr uint8_t kUndeclaredField = 255;
static_assert(kFieldDeclarationBytes == 10, "a field: row, column, width, help number, then three words");

// ---------------------------------------------------------------- layout
constexpr int32_t kBankSize = 0x5000;
constexpr int32_t kBankWindowStart = 0x6000;  // a bank is seen at 0x6000..0xAFFF
constexpr int32_t kBankWindowEnd = 0xB000;    // one past the window

constexpr int kFirstPage = -1;  // the menu page
constexpr int kLastPage = 23;

// ROM image A: pages -1..3 in bank 0 (page-table index page + 1), pages 4
// and above in bank 1 (index page - 4). Each bank starts with its page
// table: one word per page, the device address of its script.
constexpr int kPageBanks = 2;
constexpr int PageBank(int page) { return page >= 4 ? 1 : 0; }
constexpr int PageTableIndex(int page) { return page >= 4 ? page - 4 : page + 1; }
constexpr int PageTableEntries(int bank) { return bank == 0 ? 5 : kLastPage - 3; }

// ROM image B: pages up to 2 in bank 0, page 3 in bank 1, the others in
// bank 2. Each bank starts with a table of field help tables (entry page + 2,
// so the menu page -1 uses entry 1); a field help table's entry h is the
// start of the help text stream of help number h.
constexpr int kHelpBanks = 3;
constexpr int HelpBank(int page) { return page <= 2 ? 0 : page == 3 ? 1 : 2; }
constexpr int HelpTableEntry(int page) { return page + 2; }
constexpr int HelpTableEntries(int bank) { return bank == 0 ? 5 : bank == 1 ? 6 : kLastPage + 3; }

// Image offset of a bank's first byte, and of device address `address` in
// the bank that starts at image offset `bankBase`.
constexpr int32_t BankBase(int bank) { return bank * kBankSize; }
constexpr int32_t BankOffset(int32_t address, int32_t bankBase) {
  return address - kBankWindowStart + bankBase;
}
// Image offset of word `index` of a table at image offset `table` (a bank's
// page table starts at the bank's base).
constexpr int32_t TableEntryOffset(int32_t table, int32_t index) { return table + 2 * index; }

// ---------------------------------------------------------------- limits
// What one page script may fill along any path.
constexpr int kScreenRows = 12;
constexpr int kScreenColumns = 20;
constexpr int kScreenCells = kScreenRows * kScreenColumns;
static_assert(kScreenCells == 240, "the display shows 12 rows of 20 characters");
constexpr int kMaxValues = 51;  // declared values
// A page declares at most 39 fields. The field tables have room for one more,
// so that the cursor's search for the first undeclared field after the last
// declared one stays inside them.
constexpr int kMaxPageFields = 39;
constexpr int kFieldRoom = kMaxPageFields + 1;
constexpr int kTextSlots = 10;
constexpr int kTextSlotLength = 8;
constexpr int kTextSlotCodes = kTextSlots * kTextSlotLength + 1;  // the slots and a spare code
static_assert(kPageBanks * kBankSize == 40960 && kHelpBanks * kBankSize == 61440,
              "the sizes of ROM images A and B");

}  // namespace di1::rom
