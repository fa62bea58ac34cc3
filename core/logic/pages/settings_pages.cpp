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
  return (i >= 1 && i < static_cast<int32_t>(s.pageList.size())) ? s.pageList[i] : 0;
}

// Setting 17: the user's page sequence, one entry at a time (index1w).
void PageSequenceSetting(const LogicContext& sim) {
  LogicState& s = sim.logic;
  s.pageListLast = GetWord(sim, Var::seitmaxset);
  const int32_t i = GetWord(sim, Var::index1w);
  if (i == 0) SetWord(sim, Var::index1w, 1);
  if (i > s.pageListLast) SetWord(sim, Var::index1w, s.pageListLast);
  const int32_t entry = GetWord(sim, Var::index1w);
  int32_t sel = PageListEntry(s, entry);
  SetWord(sim, Var::seittxtselw, sel);
  if (int32_t n = TakeStepCounter(sim, Var::swzlr1w); n != 0) {
    sel = Limit(sel + n, kMainPage + 1, kLastPage);  // any page but the menu and the main page
    SetWord(sim, Var::seittxtselw, sel);
    if (entry >= 1 && entry < static_cast<int32_t>(s.pageList.size())) s.pageList[entry] = sel;
  }
}

// Setting 20: the pilot names.
void PilotNamesSetting(const LogicContext& sim) {
  switch (GetWord(sim, Var::index1w)) {
    case 0:
      SetWord(sim, Var::flag3w, 0);
      break;
    case 1:
      SetWord(sim, Var::flag3w, 1);
      break;
    case 2:
      SetWord(sim, Var::flag3w, 2);
      PutTextSlot(sim, "PILOT ALFA        ", 0);
      break;
    case 3:
      SetWord(sim, Var::flag3w, 2);
      PutTextSlot(sim, "COPILOT BRAVO     ", 0);
      break;
    default:
      SetWord(sim, Var::flag3w, 3);
      break;
  }
  PutTextSlot(sim, "PILOT ALFA        ", 3);
  SetWord(sim, Var::flag4w, sim.logic.csrnr >= 3 ? 1 : 0);
}

void PolarSetting(const LogicContext& sim) {
  if (GetWord(sim, Var::poltypw) == 4) {  // the user's own polar
    PutWord(sim, Var::lcd1, GetWord(sim, Var::polglzxw));
    PutWord(sim, Var::lcd2, ToSpeedUnit(sim, GetWord(sim, Var::poliasxw)));
    PutWord(sim, Var::lcd3, ToSpeedUnit(sim, GetWord(sim, Var::pol2mxw)));
  } else {
    SetWord(sim, Var::lcd1, 42);
    PutWord(sim, Var::lcd2, ToSpeedUnit(sim, 96));
    PutWord(sim, Var::lcd3, ToSpeedUnit(sim, 167));
  }
}

void SetWords(const LogicContext& sim, std::initializer_list<std::pair<Var, int32_t>> values) {
  for (const auto& [label, value] : values) SetWord(sim, label, value);
}

}  // namespace

void SettingsPage(const LogicContext& sim) {
  switch (GetWord(sim, Var::setpnrw)) {
    case 7:
      SetWord(sim, Var::lcd4, 100);
      break;
    case 8:
      SetWords(sim, {{Var::kompnrw, 1},
                     {Var::lcd2, 1},
                     {Var::lcd3, 45},
                     {Var::lcd4, 1},
                     {Var::lcd5, 0},
                     {Var::lcd6, 0},
                     {Var::lcd7, 0}});
      break;
    case 12:
      SetWord(sim, Var::lcd1, 1);
      PutWord(sim, Var::lcd2, ToSpeedUnit(sim, 90));
      PutWord(sim, Var::lcd3, ToSpeedUnit(sim, 93));
      PutWord(sim, Var::lcd4, ToSpeedUnit(sim, 90));
      break;
    case 13:
      PolarSetting(sim);
      break;
    case 14:
      SetWords(sim, {{Var::locstdw, 1},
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
      SetWord(sim, Var::schriftfset, 0);
      break;
    case 17:
      PageSequenceSetting(sim);
      break;
    case 19:
      SetWord(sim, Var::nmeainw, 1);
      break;
    case 20:
      PilotNamesSetting(sim);
      break;
    default:
      break;
  }
}

void QnhElevationPage(const LogicContext& sim, const PassValues& pass) {
  LogicState& s = sim.logic;
  // At the lowest QNH the barometric offset starts again from 0.
  if (GetWord(sim, Var::qnhw) + 1013 == 960) SetWord(sim, Var::hmsrnpw, 0);
  s.fieldElevation = GetWord(sim, Var::elevmw);
  if (int32_t n = TakeStepCounter(sim, Var::swzlr1w); n != 0) {
    s.fieldElevation = Limit(s.fieldElevation + 100 * n, 0, 3000);
    SetWord(sim, Var::elevmw, s.fieldElevation);
  }
  SetWord(sim, Var::hmgpset, 1);
  PutWord(sim, Var::lcd1, GetWord(sim, Var::qnhw) + 1013);
  PutWord(sim, Var::lcd2, ToAltUnit(sim, s.altBaro));
  PutWord(sim, Var::lcd3, ToAltUnit(sim, s.altGps));
  PutWord(sim, Var::lcd4, ToAltUnit(sim, s.fieldElevation));
  PutWord(sim, Var::lcd5, ToAltUnit(sim, pass.fieldElevation));
}

}  // namespace di1
