#include "core/logic/navigation.h"

#include <algorithm>
#include <string>

#include "core/device/page_table.h"
#include "core/lcd/page_entry.h"
#include "core/logic/line_enter.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"
#include "core/logic/menu_tree.h"

namespace di1 {
namespace {

constexpr int32_t kSubmenuOfLists = 1;
constexpr int32_t kSubmenuOfSettings = 2;
constexpr int32_t kSubmenuWithoutEnter = 3;

void WriteMenuState(const LogicContext& sim) {
  SetByte(sim, Var::menuesw0, sim.logic.menues0);
  SetByte(sim, Var::menuesw1, sim.logic.menues1);
  SetByte(sim, Var::menuesw2, sim.logic.menues2);
}

// Enter on a line of the main menu or a submenu. `setting` is the setting
// number page 3 will show.
void EnterOnMenu(const LogicContext& sim, int32_t& setting) {
  LogicState& lg = sim.logic;
  if (lg.menues1 == 0) {
    const int32_t screen = lg.menues0;
    const MenuChoice choice = MainMenuChoice(screen, lg.csrnr);
    if (choice.kind == MenuChoice::Kind::Page) {
      lg.txtnr = choice.number;
    } else if (choice.kind == MenuChoice::Kind::Submenu) {
      lg.menues1 = choice.number;
      if (choice.number != kSubmenuOfLists) lg.menues2 = 0;  // submenu 1 keeps it
      lg.csrnr = choice.number == kSubmenuWithoutEnter ? 2 : 1;
    }
    if (screen == 0) {
      lg.openedFromMenu = lg.csrnr < 2 ? 0 : -1;  // line 1 is the main page itself
    } else if (screen == 1) {
      lg.openedFromMenu = -1;
    }
  } else if (lg.menues1 == kSubmenuOfLists) {
    if (auto page = ListSubmenuPage(lg.csrnr)) lg.txtnr = *page;
    lg.openedFromMenu = -1;
  } else if (lg.menues1 == kSubmenuOfSettings && (lg.menues2 == 0 || lg.menues2 == 1)) {
    lg.txtnr = kSettingsPage;
    setting = lg.csrnr + 10 * lg.menues2;
    lg.openedFromMenu = -1;
  }
}

// Enter on the main page: the info lines and the four fixed lines open pages.
void EnterOnMainPage(const LogicContext& sim) {
  LogicState& lg = sim.logic;
  for (int line = 1; line <= 6; ++line) lg.infoType[line] = GetWord(sim, InfoTypeVar(line));
  // Cursor lines 0, 1, 2 and 7, 8, 9 are info lines 1..6; 3..6 fixed pages.
  constexpr int32_t kInfoLineOfCursor[] = {1, 2, 3, 0, 0, 0, 0, 4, 5, 6};
  constexpr int32_t kFixedPageOfCursor[] = {0, 0, 0, kQnhElevationPage, kWindPage, kWaypointPage, kGotoPage,
                                            0, 0, 0};
  const int32_t csr = lg.csrnr;
  if (csr >= 0 && csr <= 9) {
    if (const int32_t info = kInfoLineOfCursor[csr]; info != 0) {
      if (auto page = InfoTypePage(lg.infoType[info])) lg.txtnr = *page;
    } else {
      lg.txtnr = kFixedPageOfCursor[csr];
    }
  }
  lg.pageListPos = 0;
}

// Enter on pages 1..23: back to the main page, on through the page
// sequence, or the page's own line action.
void EnterOnPage(const LogicContext& sim) {
  LogicState& lg = sim.logic;
  if (lg.openedFromMenu != 0) {
    lg.openedFromMenu = 0;
    lg.txtnr = kMainPage;
  } else if (lg.csrnr == 0) {
    // The sequence stays on its last page; the position never leaves the list.
    const int32_t lastIndex = static_cast<int32_t>(lg.pageList.size()) - 1;
    lg.pageListPos = std::clamp(std::min(lg.pageListPos + 1, lg.pageListLast), 0, lastIndex);
    lg.txtnr = lg.pageList[lg.pageListPos];
  } else {
    EnterOnSelectedLine(sim);
  }
}

}  // namespace

void EnterKey(const LogicContext& sim) {
  LogicState& lg = sim.logic;
  int32_t setting = GetWord(sim, Var::setpnrw);
  if (lg.txtnr == kMenuPage) {
    EnterOnMenu(sim, setting);
  } else if (lg.txtnr == kMainPage) {
    EnterOnMainPage(sim);
  } else if (lg.txtnr > kMainPage) {
    EnterOnPage(sim);
  }
  WriteMenuState(sim);
  SetWord(sim, Var::txtnrw, lg.txtnr);
  lg.setting = setting;
  SetWord(sim, Var::setpnrw, setting);
}

void MenuKey(const LogicContext& sim) {
  LogicState& lg = sim.logic;
  ClearPageLocalWords(sim);
  if (lg.txtnr == kMenuPage) {
    if (lg.menues1 == 0) {
      if (lg.csrnr == 1 && lg.menues0 == 0) {
        lg.txtnr = kMainPage;
      } else if (lg.csrnr > 1 || lg.menues0 == 1) {
        lg.menues0 = 0;
        lg.csrnr = 1;
      }
    } else {
      lg.menues1 = 0;
      RestartPage(sim.render);  // the main menu is drawn as a new screen
      lg.txtnr = kMenuPage;
      lg.openedFromMenu = 0;
    }
  } else if (lg.txtnr == kMainPage) {
    lg.txtnr = kMenuPage;
    lg.openedFromMenu = 0;
  } else if (lg.txtnr > kMainPage) {
    if (lg.openedFromMenu != 0) {
      lg.openedFromMenu = 0;
      lg.txtnr = kMenuPage;
    } else {
      lg.txtnr = kMainPage;
    }
  } else {
    // A page number below the menu page, written from outside: the main
    // page is the way back.
    lg.openedFromMenu = 0;
    lg.txtnr = kMainPage;
  }
  SetWord(sim, Var::txtnrw, lg.txtnr);
  WriteMenuState(sim);
}

void MenuScreenSwitching(const LogicContext& sim) {
  LogicState& lg = sim.logic;
  // A cursor moved below the last line of a first screen shows the second
  // screen's first line; above the first line of a second screen, the first
  // screen's last line.
  auto switchScreens = [&lg](int32_t& screen) {
    if (screen == 0 && lg.csrnr == 11) {
      screen = 1;
      lg.csrnr = 1;
    } else if (screen == 1 && lg.csrnr == 0) {
      screen = 0;
      lg.csrnr = 10;
    }
  };
  // Only a cursor moved on the menu page itself means a screen change. In the
  // pass that returns to the menu the cursor still holds the line of the
  // page just left; the renderer then restores the menu's own line.
  if (sim.render.previousPage == kMenuPage) {
    if (lg.menues1 == 0) switchScreens(lg.menues0);
    if (lg.menues1 == kSubmenuOfSettings) switchScreens(lg.menues2);
    if ((lg.menues1 == kSubmenuOfLists || lg.menues1 == kSubmenuWithoutEnter) && lg.csrnr == 0) lg.csrnr = 1;
  }
  WriteMenuState(sim);
}

}  // namespace di1
