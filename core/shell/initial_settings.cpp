#include "core/shell/initial_settings.h"

#include <iterator>
#include <string>
#include <string_view>

#include "core/lcd/page_entry.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"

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
    {Var::trueset, 0},     {Var::msktset, 0},     {Var::meftset, 0},     {Var::kmmiset, 0},
    {Var::kmhktset, 0},    {Var::razvset, 1},     {Var::razkset, 0},     {Var::razsset, 0},
    {Var::razoset, 0},     {Var::razuset, 1},     {Var::razmset, 0},     {Var::tontypset, 1},
    {Var::tonfiltset, 2},  {Var::tonsfset, 2},    {Var::tektypset, 0},   {Var::tekkorw, 0},
    {Var::zeitkvw, 30},    {Var::zeitksw, 30},    {Var::zeitkrw, 30},    {Var::zeitkmw, 15},
    {Var::caopteinset, 0}, {Var::caoptw, 80},     {Var::kompeinset, 1},  {Var::f1set, 0},
    {Var::vasfset, 0},     {Var::vasfiasw, 100},  {Var::rcf3f4set, 1},   {Var::rcsfset, 0},
    {Var::poltypw, 0},     {Var::locstdw, 0},     {Var::zenttonset, 0},  {Var::zentvorw, 2},
    {Var::zentschw, 2},    {Var::schriftfset, 0}, {Var::formatfset, 0},  {Var::seitmaxset, 3},
    {Var::alarmlurset, 0}, {Var::alarmlurw, 2},   {Var::startlinset, 0}, {Var::alarmtypset, 0},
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

void WriteAll(const LogicContext& ctx, const auto& table) {
  for (const LabelValue& lv : table) SetWord(ctx, lv.label, lv.value);
}

// A firmware word the logic keeps a copy of: the copy is set first, then the word.
struct MirroredValue {
  int32_t LogicState::*copy;
  Var label;
  int32_t value;
};

constexpr MirroredValue kNavigation[] = {
    {&LogicState::routeSet, Var::routsatzw, 0}, {&LogicState::routeNo, Var::routnrw, 1},
    {&LogicState::legNo, Var::legnrw, 2},       {&LogicState::txtnr, Var::txtnrw, 0},
    {&LogicState::mcSetting, Var::mcw, 0},      {&LogicState::setting, Var::setpnrw, 1},
    {&LogicState::heading, Var::gpkursw, 0},    {&LogicState::windType, Var::windtypw, 0},
};
constexpr MirroredValue kGoto[] = {{&LogicState::gotoWp, Var::wpgotow, 7}};
constexpr MirroredValue kGlideAndSectors[] = {
    {&LogicState::glideRatio, Var::glzw, 40},          {&LogicState::fieldElevation, Var::elevmw, 600},
    {&LogicState::sectorFirstStart, Var::wpfanfw, 1},  {&LogicState::sectorFirstEnd, Var::wpfendw, 200},
    {&LogicState::sectorFirstGoal, Var::wpszielw, 1},  {&LogicState::routeFrom, Var::rtfvonw, 1},
    {&LogicState::routeTo, Var::rtfnachw, 0},          {&LogicState::sectorSecondStart, Var::wpsanfw, 1},
    {&LogicState::sectorSecondEnd, Var::wpsendw, 200}, {&LogicState::sectorSecondGoal, Var::wpfzielw, 1},
};

// Values only the logic keeps (no firmware word).
struct LogicValue {
  int32_t LogicState::*member;
  int32_t value;
};
constexpr LogicValue kDemoRouteShown[] = {{&LogicState::lastShownWp, 46}, {&LogicState::legCount, 6}};
constexpr LogicValue kWindComponent[] = {{&LogicState::windCompTrack, -10}};

void WriteLogic(const LogicContext& ctx, const auto& table) {
  for (const LogicValue& v : table) ctx.logic.*v.member = v.value;
}

void WriteMirrored(const LogicContext& ctx, const auto& table) {
  for (const MirroredValue& m : table) {
    ctx.logic.*m.copy = m.value;
    SetWord(ctx, m.label, m.value);
  }
}

// The pilot name: 27, 27, 27 and fifteen zeros from `namesp` on. Bytes that
// would fall outside the image are skipped.
void WritePilotName(const LogicContext& ctx) {
  SetByte(ctx, Var::namesp, 27);
  const int32_t base = ctx.mem.lastLabelAddress;
  for (int offset = 1; offset <= 17; ++offset) {
    const int32_t index = base + offset;
    if (index < 0 || index >= kRamSize) continue;
    ctx.mem.ram[index] = offset <= 2 ? 27 : 0;
  }
}

}  // namespace

void WriteInitialSettings(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;

  // Everything starts afresh but the flight situation the option buttons
  // set and the lesson the learn window shows.
  const LogicState kept = lg;
  lg = LogicState{};
  lg.varioMode = kept.varioMode;
  lg.straightFlight = kept.straightFlight;
  lg.lessonNo = kept.lessonNo;
  ctx.routes = RouteTable{};
  ClearPageLocalWords(ctx);
  SetByte(ctx, Var::menuesw0, lg.menues0);
  SetByte(ctx, Var::menuesw1, lg.menues1);
  SetByte(ctx, Var::menuesw2, lg.menues2);

  for (int i = 0; i < 80; ++i) lg.textSlots[i] = 'X';
  lg.openedFromMenu = 0;

  SetWord(ctx, Var::gpsonw, 1);
  WriteMirrored(ctx, kNavigation);

  lg.windFlags = 1;
  ctx.timers.windMeasurement = WindMeasurement::Circling;

  lg.savedMainCursor = 3;
  RestartPage(ctx.render);

  for (int leg = 0; leg < static_cast<int>(std::size(kDemoRoute)); ++leg)
    ctx.routes.entries[RouteIndex(0, 1, leg)] = kDemoRoute[leg];
  WriteLogic(ctx, kDemoRouteShown);

  WriteMirrored(ctx, kGoto);
  WritePilotName(ctx);
  WriteAll(ctx, kSettings);

  for (int i = 0; i < static_cast<int>(std::size(kPageList)); ++i) lg.pageList[i + 1] = kPageList[i];
  lg.pageListLast = 3;

  for (int line = 1; line <= 6; ++line) {
    lg.infoType[line] = kInfoTypes[line - 1];
    SetWord(ctx, InfoTypeVar(line), lg.infoType[line]);
  }

  WriteAll(ctx, kFurtherSettings);
  WriteAll(ctx, kPolar);
  WriteMirrored(ctx, kGlideAndSectors);

  WriteAll(ctx, kAlarmAndScale);
  WriteLogic(ctx, kWindComponent);
}

}  // namespace di1
