// Pages that show fixed demonstration values (1, 2, 5..8, 10, 20) and the
// test and simulation page (11).

#include "core/logic/logic_pass.h"
#include "core/logic/logic_support.h"
#include "core/logic/pages/page_sections.h"
#include "core/logic/numbered_labels.h"
#include "core/simulator.h"

namespace di1 {

void FixedValuesPage(Simulator& sim, int32_t page) {
  auto set = [&sim](const char* label, int32_t value) { PutWord(sim, label, value); };
  auto V = [&sim](int32_t x) { return ToVarioUnit(sim, x); };
  auto S = [&sim](int32_t x) { return ToSpeedUnit(sim, x); };
  auto D = [&sim](int32_t x) { return ToDistUnit(sim, x); };
  auto A = [&sim](int32_t x) { return ToAltUnit(sim, x); };
  switch (page) {
    case 1: set("kontraw", 5); break;
    case 2:  // device data
      PutTextSlot(sim, "123456", 0);
      set("lcd7", 3028);
      set("lcd1", 4);
      set("lcd2", 9);
      set("lcd3", 4);
      set("lcd4", 4);
      set("lcd5", 9);
      set("lcd6", 4);
      break;
    case 5:
      set("lcd1", D(13));
      set("lcd2", A(1553));
      set("lcd3", 11);
      set("lcd4", 17);
      set("lcd5", 21);
      set("lcd6", 12);
      set("lcd7", 31);
      set("lcd8", 52);
      set("lcd9", 1);
      set("lcd10", 14);
      set("lcd11", 31);
      set("stoppatypw", 3);
      break;
    case 6:
      set("lcd1", 1);
      set("lcd2", 14);
      set("lcd3", S(854));
      set("lcd4", 38);
      set("lcd5", A(258));
      set("lcd6", V(153));
      set("lcd7", D(105));
      set("lcd8", 63);
      break;
    case 7:
      set("lcd1", 1);
      set("lcd2", 14);
      set("lcd3", A(1553));
      set("lcd4", D(105));
      set("lcd5", V(153));
      set("lcd6", S(97));
      break;
    case 8:
      set("lcd10", 123);
      set("lcd1", 3);
      set("lcd2", 8);
      set("lcd3", 4);
      set("lcd4", GetWord(sim, "logtimeset") != 0 ? 9 : 10);
      set("lcd5", 53);
      set("lcd6", 99);
      set("lcd7", 99);
      set("lcd8", 1);
      set("lcd9", 38);
      break;
    case 10:
      set("lcd1", 123);
      set("lcd2", 121);
      set("lcd3", S(120));
      break;
    case 20:  // assigned area task
      PutTextSlot(sim, "EICHSTAETT  ", 0);
      set("aatnrw", 1);
      set("aatwpw", 22);
      set("aatw1w", 0);
      set("aatw2w", 359);
      set("aatradw", 50);
      set("lcd1", 123);
      set("lcd2", 1845);
      set("lcd3", 1729);
      break;
    default: break;
  }
}

void TestPage(Simulator& sim) {
  for (int i = 1; i <= 8; ++i) SetWord(sim, LcdLabel(i), 0);
  for (const char* label : {"simheadw", "simcogw", "testbytw", "testnrw", "testwertw", "mrespinw"})
    SetWord(sim, label, 0);
  switch (GetWord(sim, "funktestw")) {
    case 0: PutTextSlot(sim, "E", 0); break;
    case 2: PutWaypointName(sim, sim.logic.shownWp, 12, 0); break;
    case 3: PutTextSlot(sim, "E050", 0); break;
    default: break;
  }
}

}  // namespace di1
