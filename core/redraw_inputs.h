#pragma once
// What a half of the redraw cycle reads: RAM and route table (by their
// change counts: a half writes them only through WriteWordAt, WriteByteAt
// and SetRouteEntry), logic state, timers, the display side's state (screen buffer, drawn cells, field
// tables, page, cursor and highlight, help flag) and whether the display was
// drawn on. The ROM images, the symbol table and the waypoint records are
// not written by a half. Memos (kept runs, status text, leg distances,
// resolved labels) are left out: they change what a half costs, never what
// it gives.
//
// A half is a function of these inputs alone. So when the first half leaves
// them exactly as it found them (and blits nothing), the second half would
// do the same again and leave the same: Redraw may skip it.

#include <array>
#include <cstdint>

#include "core/simulator.h"

namespace di1 {

struct RedrawInputs {
  uint64_t ramChanges;  // the RAM is written only through the counting stores
  LogicState logic;
  uint64_t routeChanges;  // and the route table through SetRouteEntry
  int32_t legDist, legBearing;
  Timers timers;
  bool longPress = false;
  std::array<uint8_t, kScreenCells + 1> screen, drawn;
  std::array<int32_t, rom::kMaxValues> variables;
  std::array<uint8_t, kFieldAttributeBytes> fieldAttributes;
  std::array<int32_t, kFieldWords> fieldWords;
  int32_t previousPage;
  bool pageChanged;
  int rowLayout;
  int32_t bankBase;
  int32_t lastFieldIndex, editIndex, editLow, editHigh, row, column, width, helpNumber;
  int32_t highlightX, highlightY, highlightWidth;
  bool helpVisible;
  uint64_t blits, clears;
};

// Takes the inputs of a half into `into`.
void TakeRedrawInputs(const Simulator& sim, RedrawInputs& into);
// True when the simulator's inputs are what `taken` holds.
bool SameRedrawInputs(const Simulator& sim, const RedrawInputs& taken);

}  // namespace di1
