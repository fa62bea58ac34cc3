// The settings page (3, one setting at a time by setpnrw) and the QNH and
// field elevation page (4).

#include <initializer_list>
#include <utility>

#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/simulator.h"

namespace di1 {
namespace {

// Page-sequence entry i, or 0 where the list has no entry i.
int32_t PageListEntry(const LogicState& s, int32_t i) {
  return (i >= 1 && i < static_cast<int32_t>(s.pageList.size())) ? s.pageList[i] : 0;
}

// Setting 17: the user's page sequence, one entry at a time (index1w).
void PageSequenceSetting(Simulator& sim) {
  LogicState& s = sim.logic;
  s.pageListLast = GetWord(sim, "seitmaxset");
  const int32_t i = GetWord(sim, "index1w");
  if (i == 0) SetWord(sim, "index1w", 1);
  if (i > s.pageListLast) SetWord(sim, "index1w", s.pageListLast);
  const int32_t entry = GetWord(sim, "index1w");
  int32_t sel = PageListEntry(s, entry);
  SetWord(sim, "seittxtselw", sel);
  if (int32_t n = TakeStepCounter(sim, "swzlr1w"); n != 0) {
    sel = Limit(sel + n, 1, 23);
    SetWord(sim, "seittxtselw", sel);
    if (entry >= 1 && entry < static_cast<int32_t>(s.pageList.size())) s.pageList[entry] = sel;
  }
}

// Setting 20: the pilot names.
void PilotNamesSetting(Simulator& sim) {
  switch (GetWord(sim, "index1w")) {
    case 0: SetWord(sim, "flag3w", 0); break;
    case 1: SetWord(sim, "flag3w", 1); break;
    case 2:
      SetWord(sim, "flag3w", 2);
      PutTextSlot(sim, "PILOT ALFA        ", 0);
      break;
    case 3:
      SetWord(sim, "flag3w", 2);
      PutTextSlot(sim, "COPILOT BRAVO     ", 0);
      break;
    default: SetWord(sim, "flag3w", 3); break;
  }
  PutTextSlot(sim, "PILOT ALFA        ", 3);
  SetWord(sim, "flag4w", sim.logic.csrnr >= 3 ? 1 : 0);
}

void PolarSetting(Simulator& sim) {
  if (GetWord(sim, "poltypw") == 4) {  // the user's own polar
    PutWord(sim, "lcd1", GetWord(sim, "polglzxw"));
    PutWord(sim, "lcd2", ToSpeedUnit(sim, GetWord(sim, "poliasxw")));
    PutWord(sim, "lcd3", ToSpeedUnit(sim, GetWord(sim, "pol2mxw")));
  } else {
    SetWord(sim, "lcd1", 42);
    PutWord(sim, "lcd2", ToSpeedUnit(sim, 96));
    PutWord(sim, "lcd3", ToSpeedUnit(sim, 167));
  }
}

void SetWords(Simulator& sim, std::initializer_list<std::pair<const char*, int32_t>> values) {
  for (const auto& [label, value] : values) SetWord(sim, label, value);
}

}  // namespace

void SettingsPage(Simulator& sim) {
  switch (GetWord(sim, "setpnrw")) {
    case 7: SetWord(sim, "lcd4", 100); break;
    case 8:
      SetWords(sim, {{"kompnrw", 1}, {"lcd2", 1}, {"lcd3", 45}, {"lcd4", 1},
                     {"lcd5", 0}, {"lcd6", 0}, {"lcd7", 0}});
      break;
    case 12:
      SetWord(sim, "lcd1", 1);
      PutWord(sim, "lcd2", ToSpeedUnit(sim, 90));
      PutWord(sim, "lcd3", ToSpeedUnit(sim, 93));
      PutWord(sim, "lcd4", ToSpeedUnit(sim, 90));
      break;
    case 13: PolarSetting(sim); break;
    case 14:
      SetWords(sim, {{"locstdw", 1}, {"lcd1", 11}, {"lcd2", 31}, {"lcd3", 52}, {"lcd4", 3},
                     {"lcd5", 8}, {"lcd6", 4}, {"lcd7", 12}, {"lcd8", 31}, {"lcd9", 52}});
      break;
    case 16: SetWord(sim, "schriftfset", 0); break;
    case 17: PageSequenceSetting(sim); break;
    case 19: SetWord(sim, "nmeainw", 1); break;
    case 20: PilotNamesSetting(sim); break;
    default: break;
  }
}

void QnhElevationPage(Simulator& sim, const PassValues& pass) {
  LogicState& s = sim.logic;
  // At the lowest QNH the barometric offset starts again from 0.
  if (GetWord(sim, "qnhw") + 1013 == 960) SetWord(sim, "hmsrnpw", 0);
  s.fieldElevation = GetWord(sim, "elevmw");
  if (int32_t n = TakeStepCounter(sim, "swzlr1w"); n != 0) {
    s.fieldElevation = Limit(s.fieldElevation + 100 * n, 0, 3000);
    SetWord(sim, "elevmw", s.fieldElevation);
  }
  SetWord(sim, "hmgpset", 1);
  PutWord(sim, "lcd1", GetWord(sim, "qnhw") + 1013);
  PutWord(sim, "lcd2", ToAltUnit(sim, s.altBaro));
  PutWord(sim, "lcd3", ToAltUnit(sim, s.altGps));
  PutWord(sim, "lcd4", ToAltUnit(sim, s.fieldElevation));
  PutWord(sim, "lcd5", ToAltUnit(sim, pass.fieldElevation));
}

}  // namespace di1
