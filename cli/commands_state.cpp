// state NAME prints a logic-state value by its name in the code; route the
// 22 entries of the active route; wp N a waypoint record between bars;
// lesson N the tutorial lesson on show, as the learn window sets it.

#include "cli/commands_state.h"

#include <functional>
#include <map>
#include <string>

#include "core/logic/lesson.h"
#include "core/logic/route_math.h"
#include "core/logic/waypoint_db.h"

namespace di1::cli {
namespace {

using Args = std::vector<std::string>;

// Maps each name that the state command accepts to a pointer to the int32_t member of LogicState
// with the same name. State can then read any of them from r.sim->logic with one lookup. A field
// missing from this list cannot be read by name.
const std::map<std::string, int32_t LogicState::*>& LogicFields() {
  // The function-local static is built on the first call and shared by every later call, so the
  // map is not rebuilt for each command.
  static const std::map<std::string, int32_t LogicState::*> kFields = {
      {"txtnr", &LogicState::txtnr},
      {"csrnr", &LogicState::csrnr},
      {"menues0", &LogicState::menues0},
      {"menues1", &LogicState::menues1},
      {"menues2", &LogicState::menues2},
      {"openedFromMenu", &LogicState::openedFromMenu},
      {"pageListLast", &LogicState::pageListLast},
      {"pageListPos", &LogicState::pageListPos},
      {"setting", &LogicState::setting},
      {"legNo", &LogicState::legNo},
      {"legCount", &LogicState::legCount},
      {"routeSet", &LogicState::routeSet},
      {"routeNo", &LogicState::routeNo},
      {"shownWp", &LogicState::shownWp},
      {"lastShownWp", &LogicState::lastShownWp},
      {"gotoWp", &LogicState::gotoWp},
      {"gotoFromList", &LogicState::gotoFromList},
      {"gotoMode", &LogicState::gotoMode},
      {"buoyMode", &LogicState::buoyMode},
      {"editWp", &LogicState::editWp},
      {"wpEditMode", &LogicState::wpEditMode},
      {"heading", &LogicState::heading},
      {"mcSetting", &LogicState::mcSetting},
      {"glideRatio", &LogicState::glideRatio},
      {"fieldElevation", &LogicState::fieldElevation},
      {"trueWindDir", &LogicState::trueWindDir},
      {"trueWindSpeed", &LogicState::trueWindSpeed},
      {"windDir", &LogicState::windDir},
      {"windSpeed", &LogicState::windSpeed},
      {"windType", &LogicState::windType},
      {"windFlags", &LogicState::windFlags},
      {"windCompSource", &LogicState::windCompSource},
      {"windComp", &LogicState::windComp},
      {"windCompTrack", &LogicState::windCompTrack},
      {"windCompGoto", &LogicState::windCompGoto},
      {"windCompTask", &LogicState::windCompTask},
      {"altBaro", &LogicState::altBaro},
      {"altGps", &LogicState::altGps},
      {"altShown", &LogicState::altShown},
      {"varioMode", &LogicState::varioMode},
      {"straightFlight", &LogicState::straightFlight},
      {"lessonNo", &LogicState::lessonNo},
      {"sectorFirstStart", &LogicState::sectorFirstStart},
      {"sectorFirstEnd", &LogicState::sectorFirstEnd},
      {"sectorFirstGoal", &LogicState::sectorFirstGoal},
      {"sectorSecondStart", &LogicState::sectorSecondStart},
      {"sectorSecondEnd", &LogicState::sectorSecondEnd},
      {"sectorSecondGoal", &LogicState::sectorSecondGoal},
      {"routeFrom", &LogicState::routeFrom},
      {"routeTo", &LogicState::routeTo},
      {"lastRouteEditFlag", &LogicState::lastRouteEditFlag},
  };
  return kFields;
}

// Values that live outside the logic state but are read the same way.
const std::map<std::string, std::function<long long(const Simulator&)>>& OtherValues() {
  // Follows the same pattern for values kept outside LogicState: each entry is a function that
  // reads its value from the simulator. longPress prints as 1 or 0 rather than as a bool.
  static const std::map<std::string, std::function<long long(const Simulator&)>> kValues = {
      {"language", [](const Simulator& s) -> long long { return s.language; }},
      {"longPress", [](const Simulator& s) -> long long { return s.panel.longPress ? 1 : 0; }},
  };
  return kValues;
}

// Searches the logic fields first, then the other values, so a name present in both maps would
// print the logic field. A name found in neither throws CommandError before anything is printed.
void State(Runner& r, const Args& a) {
  if (auto it = LogicFields().find(a[0]); it != LogicFields().end()) {
    *r.out << r.sim->logic.*(it->second) << "\n";
    return;
  }
  if (auto it = OtherValues().find(a[0]); it != OtherValues().end()) {
    *r.out << it->second(*r.sim) << "\n";
    return;
  }
  throw CommandError("unknown state name '" + a[0] + "'");
}

void Route(Runner& r, const Args&) {
  // Prints kRouteEntries entries on one line, separated by single blanks with none before entry 0.
  // For example, entries 46, 50, 0 begin the line as "46 50 0".
  for (int entry = 0; entry < kRouteEntries; ++entry)
    *r.out << (entry ? " " : "") << RouteEntry(*r.sim, entry);
  *r.out << "\n";
}

void Waypoint(Runner& r, const Args& a) {
  // ParseNumber already throws CommandError on text that is not a whole number, so only the range
  // remains to check here.
  const long long n = ParseNumber(a[0]);
  // Accepts 0 through kWaypointCount - 1. The record is printed between bars so that blanks at its
  // start or end stay visible.
  if (n < 0 || n >= kWaypointCount)
    throw CommandError("waypoint number out of range 0.." + std::to_string(kWaypointCount - 1) + ": " + a[0]);
  *r.out << "|" << WaypointRecord(r.sim->waypoints, static_cast<int>(n)) << "|\n";
}

void Lesson(Runner& r, const Args& a) {
  const long long n = ParseNumber(a[0]);
  // Both bounds are inclusive: kTopicList and kLastLesson themselves are accepted.
  if (n < kTopicList || n > kLastLesson)
    throw CommandError("lesson out of range " + std::to_string(kTopicList) + ".." +
                       std::to_string(kLastLesson) + ": " + a[0]);
  SetLesson(*r.sim, static_cast<int>(n));
}

}  // namespace

// Called from RegisterPanelCommands. Each entry gives the usage text, the least and most argument
// counts, and the handler; State, Waypoint and Lesson read a[0] under a minimum of 1.
void RegisterStateCommands(CommandTable& table) {
  table["state"] = {"state NAME", 1, 1, State};
  table["route"] = {"route", 0, 0, Route};
  table["wp"] = {"wp N", 1, 1, Waypoint};
  table["lesson"] = {"lesson N", 1, 1, Lesson};
}

}  // namespace di1::cli
