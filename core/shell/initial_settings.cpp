#include "core/shell/initial_settings.h"

#include <iterator>
#include <string>
#include <string_view>

#include "core/lcd/page_entry.h"
#include "core/logic/logic_pass.h"
#include "core/simulator.h"

// The demonstration state a user meets after start-up or a language switch.
// The steps run in a fixed order because later ones read what earlier ones
// wrote (the pilot name bytes follow the address its first byte was found at).
namespace di1 {
namespace {

struct LabelValue {
  Var label;
  int32_t value;
};

// Settings the page scripts show and edit, row by row.
constexpr LabelValue kSettings[] = {
    {Var::trueset, 0},     {Var::msktset, 0},     {Var::meftset, 0},      {Var::kmmiset, 0},
    {Var::kmhktset, 0},    {Var::razvset, 1},     {Var::razkset, 0},      {Var::razsset, 0},
    {Var::razoset, 0},     {Var::razuset, 1},     {Var::razmset, 0},      {Var::tontypset, 1},
    {Var::tonfiltset, 2},  {Var::tonsfset, 2},    {Var::tektypset, 0},    {Var::tekkorw, 0},
    {Var::zeitkvw, 30},    {Var::zeitksw, 30},    {Var::zeitkrw, 30},     {Var::zeitkmw, 15},
    {Var::caopteinset, 0}, {Var::caoptw, 80},     {Var::kompeinset, 1},   {Var::f1set, 0},
    {Var::vasfset, 0},     {Var::vasfiasw, 100},  {Var::rcf3f4set, 1},    {Var::rcsfset, 0},
    {Var::poltypw, 0},     {Var::locstdw, 0},     {Var::zenttonset, 0},   {Var::zentvorw, 2},
    {Var::zentschw, 2},    {Var::schriftfset, 0}, {Var::formatfset, 0},   {Var::seitmaxset, 3},
    {Var::alarmlurset, 0}, {Var::alarmlurw, 2},   {Var::startlinset, 0},  {Var::alarmtypset, 0},
    {Var::nmeaoutset, 0},  {Var::nmeainset, 0},
};

constexpr int32_t kDemoRoute[] = {46, 46, 50, 100, 46, 46};
constexpr int32_t kPageList[] = {3, 21, 23, 3, 3, 3, 3, 3, 3};  // entries 1..9
constexpr int32_t kInfoTypes[] = {25, 3, 5, 27, 28, 29};        // info lines 1..6

constexpr LabelValue kFurtherSettings[] = {
    {Var::kompwindset, 0}, {Var::di1gset, 0}, {Var::wktypset, 0}, {Var::kompkalw, 1}, {Var::fbelw, 33},
};
constexpr LabelValue kPolar[] = {{Var::polglzxw, 42}, {Var::poliasxw, 96}, {Var::pol2mxw, 167}};
constexpr LabelValue kAlarmAndScale[] = {{Var::alarmhoew, 100}, {Var::skal23w, 1}, {Var::sektoffw, 2}};

void WriteAll(Simulator& sim, const auto& table) {
  for (const LabelValue& lv : table) SetWord(sim, lv.label, lv.value);
}

// Sets a logic-state copy first, then the label it mirrors.
void SetMirrored(Simulator& sim, int32_t& copy, int32_t value, Var label) {
  copy = value;
  SetWord(sim, label, copy);
}

// The pilot name: 27, 27, 27 and fifteen zeros from `namesp` on. Bytes that
// would fall outside the image are skipped.
void WritePilotName(Simulator& sim) {
  SetByte(sim, Var::namesp, 27);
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
  ClearPageLocalWords(sim);
  SetByte(sim, Var::menuesw0, lg.menues0);
  SetByte(sim, Var::menuesw1, lg.menues1);
  SetByte(sim, Var::menuesw2, lg.menues2);

  for (int i = 0; i < 80; ++i) lg.textSlots[i] = 'X';
  lg.openedFromMenu = 0;

  SetWord(sim, Var::gpsonw, 1);
  SetMirrored(sim, lg.routeSet, 0, Var::routsatzw);
  SetMirrored(sim, lg.routeNo, 1, Var::routnrw);
  SetMirrored(sim, lg.legNo, 2, Var::legnrw);
  SetMirrored(sim, lg.txtnr, 0, Var::txtnrw);
  SetMirrored(sim, lg.mcSetting, 0, Var::mcw);
  SetMirrored(sim, lg.setting, 1, Var::setpnrw);
  SetMirrored(sim, lg.heading, 0, Var::gpkursw);
  SetMirrored(sim, lg.windType, 0, Var::windtypw);

  lg.windFlags = 1;
  sim.timers.timer3.tag = "Kreisflug";

  sim.render.savedMenuCursor = 0;
  sim.render.savedSubmenuCursor = 0;
  sim.render.savedMainCursor = 3;
  RestartPage(sim);

  for (int leg = 0; leg < static_cast<int>(std::size(kDemoRoute)); ++leg)
    sim.routes.entries[RouteIndex(0, 1, leg)] = kDemoRoute[leg];
  lg.lastShownWp = 46;
  lg.legCount = 6;

  SetMirrored(sim, lg.gotoWp, 7, Var::wpgotow);
  WritePilotName(sim);
  WriteAll(sim, kSettings);

  for (int i = 0; i < static_cast<int>(std::size(kPageList)); ++i) lg.pageList[i + 1] = kPageList[i];
  lg.pageListLast = 3;

  for (int line = 1; line <= 6; ++line) {
    lg.infoType[line] = kInfoTypes[line - 1];
    SetWord(sim, InfoTypeVar(line), lg.infoType[line]);
  }

  WriteAll(sim, kFurtherSettings);
  WriteAll(sim, kPolar);
  SetMirrored(sim, lg.glideRatio, 40, Var::glzw);
  SetMirrored(sim, lg.fieldElevation, 600, Var::elevmw);

  SetMirrored(sim, lg.sectorFirstStart, 1, Var::wpfanfw);
  SetMirrored(sim, lg.sectorFirstEnd, 200, Var::wpfendw);
  SetMirrored(sim, lg.sectorFirstGoal, 1, Var::wpszielw);
  SetMirrored(sim, lg.routeFrom, 1, Var::rtfvonw);
  SetMirrored(sim, lg.routeTo, 0, Var::rtfnachw);
  SetMirrored(sim, lg.sectorSecondStart, 1, Var::wpsanfw);
  SetMirrored(sim, lg.sectorSecondEnd, 200, Var::wpsendw);
  SetMirrored(sim, lg.sectorSecondGoal, 1, Var::wpfzielw);

  WriteAll(sim, kAlarmAndScale);
  lg.windCompTrack = -10;
}

}  // namespace di1
