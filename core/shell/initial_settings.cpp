#include "core/shell/initial_settings.h"

#include <iterator>
#include <string>
#include <string_view>

#include "core/logic/logic_pass.h"
#include "core/simulator.h"

// The demonstration state a user meets after start-up or a language switch.
// The steps run in a fixed order because later ones read what earlier ones
// wrote (the pilot name bytes follow the address its first byte was found at).
namespace di1 {
namespace {

struct LabelValue {
  std::string_view label;
  int32_t value;
};

// Settings the page scripts show and edit, row by row.
constexpr LabelValue kSettings[] = {
    {"trueset", 0},     {"msktset", 0},     {"meftset", 0},      {"kmmiset", 0},
    {"kmhktset", 0},    {"razvset", 1},     {"razkset", 0},      {"razsset", 0},
    {"razoset", 0},     {"razuset", 1},     {"razmset", 0},      {"tontypset", 1},
    {"tonfiltset", 2},  {"tonsfset", 2},    {"tektypset", 0},    {"tekkorw", 0},
    {"zeitkvw", 30},    {"zeitksw", 30},    {"zeitkrw", 30},     {"zeitkmw", 15},
    {"caopteinset", 0}, {"caoptw", 80},     {"kompeinset", 1},   {"f1set", 0},
    {"vasfset", 0},     {"vasfiasw", 100},  {"rcf3f4set", 1},    {"rcsfset", 0},
    {"poltypw", 0},     {"locstdw", 0},     {"zenttonset", 0},   {"zentvorw", 2},
    {"zentschw", 2},    {"schriftfset", 0}, {"formatfset", 0},   {"seitmaxset", 3},
    {"alarmlurset", 0}, {"alarmlurw", 2},   {"startlinset", 0},  {"alarmtypset", 0},
    {"nmeaoutset", 0},  {"nmeainset", 0},
};

constexpr int32_t kDemoRoute[] = {46, 46, 50, 100, 46, 46};
constexpr int32_t kPageList[] = {3, 21, 23, 3, 3, 3, 3, 3, 3};  // entries 1..9
constexpr int32_t kInfoTypes[] = {25, 3, 5, 27, 28, 29};        // info lines 1..6

constexpr LabelValue kFurtherSettings[] = {
    {"kompwindset", 0}, {"di1gset", 0}, {"wktypset", 0}, {"kompkalw", 1}, {"fbelw", 33},
};
constexpr LabelValue kPolar[] = {{"polglzxw", 42}, {"poliasxw", 96}, {"pol2mxw", 167}};
constexpr LabelValue kAlarmAndScale[] = {{"alarmhoew", 100}, {"skal23w", 1}, {"sektoffw", 2}};

void WriteAll(Simulator& sim, const auto& table) {
  for (const LabelValue& lv : table) SetWord(sim, lv.label, lv.value);
}

// Sets a logic-state copy first, then the label it mirrors.
void SetMirrored(Simulator& sim, int32_t& copy, int32_t value, std::string_view label) {
  copy = value;
  SetWord(sim, label, copy);
}

// The pilot name: 27, 27, 27 and fifteen zeros from `namesp` on. Bytes that
// would fall outside the image are skipped.
void WritePilotName(Simulator& sim) {
  SetByte(sim, "namesp", 27);
  const int32_t base = sim.mem.lastLabelAddress;
  for (int offset = 1; offset <= 17; ++offset) {
    const int32_t index = base + offset;
    if (index < 0 || index >= kRamSize) continue;
    sim.mem.ram[index] = offset <= 2 ? 27 : 0;
  }
}

}  // namespace

void WriteInitialSettings(Simulator& sim) {
  LogicState& lg = sim.logic;

  // Everything starts afresh but the flight situation the option buttons
  // set and the lesson the learn window shows.
  const LogicState kept = lg;
  lg = LogicState{};
  lg.varioMode = kept.varioMode;
  lg.straightFlight = kept.straightFlight;
  lg.lessonNo = kept.lessonNo;
  sim.routes = RouteTable{};
  ClearStepCounters(sim);
  SetByte(sim, "menuesw0", lg.menues0);
  SetByte(sim, "menuesw1", lg.menues1);
  SetByte(sim, "menuesw2", lg.menues2);

  for (int i = 0; i < 80; ++i) lg.textSlots[i] = 'X';
  lg.openedFromMenu = 0;

  SetWord(sim, "gpsonw", 1);
  SetMirrored(sim, lg.routeSet, 0, "routsatzw");
  SetMirrored(sim, lg.routeNo, 1, "routnrw");
  SetMirrored(sim, lg.legNo, 2, "legnrw");
  SetMirrored(sim, lg.txtnr, 0, "txtnrw");
  SetMirrored(sim, lg.mcSetting, 0, "mcw");
  SetMirrored(sim, lg.setting, 1, "setpnrw");
  SetMirrored(sim, lg.heading, 0, "gpkursw");
  SetMirrored(sim, lg.windType, 0, "windtypw");

  lg.windFlags = 1;
  sim.timers.timer3.tag = "Kreisflug";

  sim.render.savedMenuCursor = 0;
  sim.render.savedSubmenuCursor = 0;
  sim.render.savedMainCursor = 3;
  sim.render.previousPage = 100;

  for (int leg = 0; leg < static_cast<int>(std::size(kDemoRoute)); ++leg)
    sim.routes.entries[RouteIndex(0, 1, leg)] = kDemoRoute[leg];
  lg.lastShownWp = 46;
  lg.legCount = 6;

  SetMirrored(sim, lg.gotoWp, 7, "wpgotow");
  WritePilotName(sim);
  WriteAll(sim, kSettings);

  for (int i = 0; i < static_cast<int>(std::size(kPageList)); ++i) lg.pageList[i + 1] = kPageList[i];
  lg.pageListLast = 3;

  for (int line = 1; line <= 6; ++line) {
    lg.infoType[line] = kInfoTypes[line - 1];
    SetWord(sim, "infnr" + std::to_string(line) + "w", lg.infoType[line]);
  }

  WriteAll(sim, kFurtherSettings);
  WriteAll(sim, kPolar);
  SetMirrored(sim, lg.glideRatio, 40, "glzw");
  SetMirrored(sim, lg.fieldElevation, 600, "elevmw");

  SetMirrored(sim, lg.sectorFirstStart, 1, "wpfanfw");
  SetMirrored(sim, lg.sectorFirstEnd, 200, "wpfendw");
  SetMirrored(sim, lg.sectorFirstGoal, 1, "wpszielw");
  SetMirrored(sim, lg.routeFrom, 1, "rtfvonw");
  SetMirrored(sim, lg.routeTo, 0, "rtfnachw");
  SetMirrored(sim, lg.sectorSecondStart, 1, "wpsanfw");
  SetMirrored(sim, lg.sectorSecondEnd, 200, "wpsendw");
  SetMirrored(sim, lg.sectorSecondGoal, 1, "wpfzielw");

  WriteAll(sim, kAlarmAndScale);
  lg.windCompTrack = -10;
}

}  // namespace di1
