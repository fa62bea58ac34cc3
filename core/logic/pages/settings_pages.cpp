// The settings page (3, one setting at a time by setpnrw) and the QNH and
// field elevation page (4).

#include <initializer_list>
#include <utility>

#include "core/device/page_table.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"

namespace di1 {
namespace {

// Page-sequence entry i, or 0 where the list has no entry i.
int32_t PageListEntry(const LogicState& s, int32_t i) {
  // Index 0 and indices at or beyond the list size give 0: with size 5 only 1..4 are read.
  return (i >= 1 && i < static_cast<int32_t>(s.pageList.size())) ? s.pageList[i] : 0;
}

// Setting 17: the user's page sequence, one entry at a time (index1w).
void PageSequenceSetting(const LogicContext& ctx) {
  LogicState& s = ctx.logic;
  // seitmaxset sets the highest entry index1w may select.
  s.pageListLast = GetWord(ctx, Var::seitmaxset);
  const int32_t i = GetWord(ctx, Var::index1w);
  // Both checks test the index1w value read before either write. An index of 0 is moved to 1, and
  // one above pageListLast is moved down to it.
  if (i == 0) SetWord(ctx, Var::index1w, 1);
  if (i > s.pageListLast) SetWord(ctx, Var::index1w, s.pageListLast);
  // index1w is read again so that the clamped index is the one used.
  const int32_t entry = GetWord(ctx, Var::index1w);
  int32_t sel = PageListEntry(s, entry);
  SetWord(ctx, Var::seittxtselw, sel);
  // The selection steps by one page per knob step within kMainPage+1..kLastPage. It is stored back
  // only when entry lies inside pageList; otherwise only seittxtselw changes.
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr1w); n != 0) {
    sel = Limit(sel + n, kMainPage + 1, kLastPage);  // any page but the menu and the main page
    SetWord(ctx, Var::seittxtselw, sel);
    if (entry >= 1 && entry < static_cast<int32_t>(s.pageList.size())) s.pageList[entry] = sel;
  }
}

// Setting 20: the pilot names.
void PilotNamesSetting(const LogicContext& ctx) {
  // index1w maps to flag3w: 0 to 0 and 1 to 1; 2 and 3 to 2, each with its own name in slot 0;
  // anything else to 3.
  switch (GetWord(ctx, Var::index1w)) {
    case 0:
      SetWord(ctx, Var::flag3w, 0);
      break;
    case 1:
      SetWord(ctx, Var::flag3w, 1);
      break;
    case 2:
      SetWord(ctx, Var::flag3w, 2);
      PutTextSlot(ctx, "PILOT ALFA        ", 0);
      break;
    case 3:
      SetWord(ctx, Var::flag3w, 2);
      PutTextSlot(ctx, "COPILOT BRAVO     ", 0);
      break;
    default:
      SetWord(ctx, Var::flag3w, 3);
      break;
  }
  // Slot 3 gets the first name whatever index1w is, and flag4w turns on once csrnr reaches 3.
  PutTextSlot(ctx, "PILOT ALFA        ", 3);
  SetWord(ctx, Var::flag4w, ctx.logic.csrnr >= 3 ? 1 : 0);
}

// Only polar type 4 shows the stored polar variables. polglzxw is written unconverted and the two
// speeds go through ToSpeedUnit. Every other type shows 42 and the converted speeds 96 and 167.
void PolarSetting(const LogicContext& ctx) {
  if (GetWord(ctx, Var::poltypw) == 4) {  // the user's own polar
    PutWord(ctx, Var::lcd1, GetWord(ctx, Var::polglzxw));
    PutWord(ctx, Var::lcd2, ToSpeedUnit(ctx, GetWord(ctx, Var::poliasxw)));
    PutWord(ctx, Var::lcd3, ToSpeedUnit(ctx, GetWord(ctx, Var::pol2mxw)));
  } else {
    SetWord(ctx, Var::lcd1, 42);
    PutWord(ctx, Var::lcd2, ToSpeedUnit(ctx, 96));
    PutWord(ctx, Var::lcd3, ToSpeedUnit(ctx, 167));
  }
}

// Writes the pairs in list order with SetWord, so no unit conversion is applied.
void SetWords(const LogicContext& ctx, std::initializer_list<std::pair<Var, int32_t>> values) {
  for (const auto& [label, value] : values) SetWord(ctx, label, value);
}

}  // namespace

// setpnrw selects the setting. Numbers without a case write nothing. Cases 8 and 14 write raw
// values.
void SettingsPage(const LogicContext& ctx) {
  switch (GetWord(ctx, Var::setpnrw)) {
    case 7:
      SetWord(ctx, Var::lcd4, 100);
      break;
    case 8:
      SetWords(ctx, {{Var::kompnrw, 1},
                     {Var::lcd2, 1},
                     {Var::lcd3, 45},
                     {Var::lcd4, 1},
                     {Var::lcd5, 0},
                     {Var::lcd6, 0},
                     {Var::lcd7, 0}});
      break;
    case 12:
      SetWord(ctx, Var::lcd1, 1);
      PutWord(ctx, Var::lcd2, ToSpeedUnit(ctx, 90));
      PutWord(ctx, Var::lcd3, ToSpeedUnit(ctx, 93));
      PutWord(ctx, Var::lcd4, ToSpeedUnit(ctx, 90));
      break;
    case 13:
      PolarSetting(ctx);
      break;
    case 14:
      SetWords(ctx, {{Var::locstdw, 1},
                     {Var::lcd1, 11},
                     {Var::lcd2, 31},
                     {Var::lcd3, 52},
                     {Var::lcd4, 3},
                     {Var::lcd5, 8},
                     {Var::lcd6, 4},
                     {Var::lcd7, 12},
                     {Var::lcd8, 31},
                     {Var::lcd9, 52}});
      break;
    case 16:
      SetWord(ctx, Var::schriftfset, 0);
      break;
    case 17:
      PageSequenceSetting(ctx);
      break;
    case 19:
      SetWord(ctx, Var::nmeainw, 1);
      break;
    case 20:
      PilotNamesSetting(ctx);
      break;
    default:
      break;
  }
}

void QnhElevationPage(const LogicContext& ctx, const PassValues& pass) {
  LogicState& s = ctx.logic;
  // At the lowest QNH the barometric offset starts again from 0.
  if (GetWord(ctx, Var::qnhw) + 1013 == 960) SetWord(ctx, Var::hmsrnpw, 0);
  // The elevation steps by 100 per knob step, clamped to 0..3000, so 2950 with one step up becomes
  // 3000.
  s.fieldElevation = GetWord(ctx, Var::elevmw);
  if (int32_t n = TakeStepCounter(ctx, Var::swzlr1w); n != 0) {
    s.fieldElevation = Limit(s.fieldElevation + 100 * n, 0, 3000);
    SetWord(ctx, Var::elevmw, s.fieldElevation);
  }
  // hmgpset is set to 1 on every pass of this page.
  SetWord(ctx, Var::hmgpset, 1);
  PutWord(ctx, Var::lcd1, GetWord(ctx, Var::qnhw) + 1013);
  PutWord(ctx, Var::lcd2, ToAltUnit(ctx, s.altBaro));
  PutWord(ctx, Var::lcd3, ToAltUnit(ctx, s.altGps));
  PutWord(ctx, Var::lcd4, ToAltUnit(ctx, s.fieldElevation));
  // lcd5 shows the prologue's pass.fieldElevation. This can differ from lcd4, which already
  // includes this pass's knob step.
  PutWord(ctx, Var::lcd5, ToAltUnit(ctx, pass.fieldElevation));
}

}  // namespace di1
