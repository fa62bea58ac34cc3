#pragma once
// State of the screen renderer and the field cursor: the screen buffer, the
// drawn-cell cache, the tables the page script fills, and the cursor
// highlight. The page number and the cursor (`txtnr`, `csrnr`) belong to the
// logic (LogicState), which the display code tells what it found (PageOwner).

#include <array>
#include <cstdint>
#include <string>

#include "core/device/rom_format.h"
#include "core/lcd/script_outputs.h"
#include "core/util/read_record.h"

namespace di1 {

constexpr int kScreenRows = rom::kScreenRows;
constexpr int kScreenColumns = rom::kScreenColumns;
constexpr int kScreenCells = rom::kScreenCells;  // shown cells; index 240 is a spare
// The field tables have room for rom::kFieldRoom fields and a spare entry.
constexpr int kFieldAttributeBytes = rom::kAttributesPerField * rom::kFieldRoom + 1;
constexpr int kFieldWords = rom::kWordsPerField * rom::kFieldRoom + 1;
// previousPage after RestartPage: no page number, so the next render enters afresh.
constexpr int32_t kNoPageShown = 100;

// A row of blank cells: the screen before the first render shows nothing.
constexpr std::array<uint8_t, kScreenCells + 1> BlankCells() {
  std::array<uint8_t, kScreenCells + 1> cells{};
  for (auto& c : cells) c = ' ';
  return cells;
}

struct RenderState {
  std::array<uint8_t, kScreenCells + 1> screen = BlankCells();  // character codes
  std::array<uint8_t, kScreenCells + 1> drawn = BlankCells();   // code last drawn per cell
  std::array<int32_t, rom::kMaxValues> variables{};             // RAM indexes (command 6)
  std::array<uint8_t, kFieldAttributeBytes> fieldAttributes{};  // row, col, width, help
  std::array<int32_t, kFieldWords> fieldWords{};                // RAM index, low, high
  int32_t previousPage = kNoPageShown;                          // the page the last render showed
  bool pageChanged = false;
  int rowLayout = 0;       // kRowsPlain, kRowsWide or kRowsGrouped (page_table.h)
  int32_t bankBase = 0;    // ROM image A bank of the current page
  int displayOriginX = 4;  // top-left pixel of row 0, column 0
  int displayOriginY = 6;
  // What the selects of the last page-script run read, and the values it
  // showed: while none of the former changed, the field tables and the
  // screen buffer (after RefreshScriptOutputs) hold what a new run would write.
  ReadRecord scriptReads;
  ScriptOutputs scriptOutputs;
  uint64_t scriptRuns = 0;  // page scripts run since creation
  uint64_t cellsDrawn = 0;  // cells whose glyph changed since creation
};

// What a status text was made from: its text depends on nothing else.
struct StatusTextKey {
  int32_t page = 0, cursor = 0, editIndex = 0, editLow = 0, editHigh = 0;
  uint64_t loadGeneration = 0;  // the symbol table names the edit target
  bool operator==(const StatusTextKey&) const = default;
};

struct FieldCursorState {
  int32_t lastFieldIndex = 0;
  // Edit target of the knob: RAM index of the field's word and its limits.
  int32_t editIndex = 0;
  int32_t editLow = 0;
  int32_t editHigh = 0;
  // Selected field attributes: row, column, width, help number.
  int32_t row = 0, column = 0, width = 0, helpNumber = 0;
  // False when the selected field is not declared (a page without fields:
  // its attribute bytes are 255); the edit target then still holds what an
  // earlier page declared there.
  bool FieldDeclared() const { return row != 255; }
  // Highlight now on the display: left end in pixels and width in cells.
  int32_t highlightX = 0, highlightY = 0, highlightWidth = 0;
  std::string statusText;  // the status label's text (lines end in "\n")
  // statusText was made from this (kept while it holds; see UpdateFieldCursor).
  StatusTextKey statusMadeFrom;
  bool statusMade = false;
};

}  // namespace di1
