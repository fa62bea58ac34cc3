#pragma once
// The simulator's own instrument logic state. Several fields mirror a
// firmware variable (named in the comment); the logic keeps them in step.
// Everything starts at 0 here: the demonstration values a user meets after
// start-up have one home, the tables of core/shell/initial_settings.cpp.

#include <array>
#include <cstdint>

#include "core/device/rom_format.h"

namespace di1 {

constexpr int kTextSlotCodes = rom::kTextSlotCodes;

struct LogicState {
  int32_t txtnr = 0;    // txtnrw: -1 menu page, 0 main page, 1..23 pages
  int32_t csrnr = 0;    // selected field (cursor line) of the page
  int32_t menues0 = 0;  // menuesw0: main-menu screen 0/1
  int32_t menues1 = 0;  // menuesw1: 0 main menu, 1..3 submenus
  int32_t menues2 = 0;  // menuesw2: screen of submenu 2
  // Cursor remembered for the menu page at menu level 0, at the other menu
  // levels, and for the main page.
  int32_t savedMenuCursor = 0, savedSubmenuCursor = 0, savedMainCursor = 0;
  int32_t openedFromMenu = 0;          // -1 when the page was opened from the menu
  std::array<int32_t, 24> pageList{};  // entries 1..23 used
  int32_t pageListLast = 0;            // seitmaxset
  int32_t pageListPos = 0;
  std::array<int32_t, 7> infoType{};  // entries 1..6: infnr1w..infnr6w
  int32_t setting = 0;                // setpnrw: setting shown on page 3
  int32_t legNo = 0;                  // legnrw
  int32_t legCount = 0;
  int32_t routeSet = 0;  // routsatzw
  int32_t routeNo = 0;   // routnrw
  int32_t shownWp = 0;   // wpdspw
  int32_t lastShownWp = 0;
  int32_t gotoWp = 0;  // wpgotow
  int32_t gotoFromList = 0;
  int32_t gotoMode = 0;  // gotoset
  int32_t buoyMode = 0;
  int32_t editWp = 0;          // wpedw
  int32_t wpEditMode = 0;      // wpeditw
  int32_t heading = 0;         // gpkursw
  int32_t mcSetting = 0;       // mcw
  int32_t glideRatio = 0;      // glzw
  int32_t fieldElevation = 0;  // elevmw
  int32_t trueWindDir = 0, trueWindSpeed = 0;
  int32_t windDir = 0, windSpeed = 0;
  int32_t windType = 0;  // windtypw
  int32_t windFlags = 0;
  int32_t windCompSource = 0;  // 0 none, 1 goto, 2 track, 3 task
  int32_t windComp = 0;        // windeaw
  int32_t windCompTrack = 0, windCompGoto = 0, windCompTask = 0;
  int32_t altBaro = 0, altGps = 0, altShown = 0;
  int32_t varioMode = 0;       // sfmodew
  int32_t straightFlight = 0;  // gpgerade5w
  int32_t lessonNo = 0;        // lesson shown by the learn window
  // Sector values: wpfanfw, wpfendw, wpszielw, wpsanfw, wpsendw, wpfzielw.
  int32_t sectorFirstStart = 0, sectorFirstEnd = 0, sectorFirstGoal = 0;
  int32_t sectorSecondStart = 0, sectorSecondEnd = 0, sectorSecondGoal = 0;
  int32_t routeFrom = 0, routeTo = 0;  // rtfvonw, rtfnachw
  int32_t lastRouteEditFlag = 0;       // flag1w as the route page last saw it
  // Text slots: 10 slots of 8 character codes, slot k at 8k..8k+7, plus a spare.
  std::array<uint8_t, kTextSlotCodes> textSlots{};

  bool operator==(const LogicState&) const = default;
};

}  // namespace di1
