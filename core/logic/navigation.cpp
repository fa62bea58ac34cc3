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

void WriteMenuState(const LogicContext& ctx) {
  SetByte(ctx, Var::menuesw0, ctx.logic.menues0);
  SetByte(ctx, Var::menuesw1, ctx.logic.menues1);
  SetByte(ctx, Var::menuesw2, ctx.logic.menues2);
}

// Enter on a line of the main menu or a submenu. `setting` is the setting
// number page 3 will show.
void EnterOnMenu(const LogicContext& ctx, int32_t& setting) {
  LogicState& lg = ctx.logic;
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
void EnterOnMainPage(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;
  for (int line = 1; line <= 6; ++line) lg.infoType[line] = GetWord(ctx, InfoTypeVar(line));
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
void EnterOnPage(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;
  if (lg.openedFromMenu != 0) {
    lg.openedFromMenu = 0;
    lg.txtnr = kMainPage;
  } else if (lg.csrnr == 0) {
    // The sequence stays on its last page; the position never leaves the list.
    const int32_t lastIndex = static_cast<int32_t>(lg.pageList.size()) - 1;
    lg.pageListPos = std::clamp(std::min(lg.pageListPos + 1, lg.pageListLast), 0, lastIndex);
    lg.txtnr = lg.pageList[lg.pageListPos];
  } else {
    EnterOnSelectedLine(ctx);
  }
}

}  // namespace

void EnterKey(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;
  int32_t setting = GetWord(ctx, Var::setpnrw);
  if (lg.txtnr == kMenuPage) {
    EnterOnMenu(ctx, setting);
  } else if (lg.txtnr == kMainPage) {
    EnterOnMainPage(ctx);
  } else if (lg.txtnr > kMainPage) {
    EnterOnPage(ctx);
  }
  WriteMenuState(ctx);
  SetWord(ctx, Var::txtnrw, lg.txtnr);
  lg.setting = setting;
  SetWord(ctx, Var::setpnrw, setting);
}

void MenuKey(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;
  ClearPageLocalWords(ctx);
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
      RestartPage(ctx.render);  // the main menu is drawn as a new screen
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
  SetWord(ctx, Var::txtnrw, lg.txtnr);
  WriteMenuState(ctx);
}

void MenuScreenSwitching(const LogicContext& ctx) {
  LogicState& lg = ctx.logic;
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
  if (ctx.render.previousPage == kMenuPage) {
    if (lg.menues1 == 0) switchScreens(lg.menues0);
    if (lg.menues1 == kSubmenuOfSettings) switchScreens(lg.menues2);
    if ((lg.menues1 == kSubmenuOfLists || lg.menues1 == kSubmenuWithoutEnter) && lg.csrnr == 0) lg.csrnr = 1;
  }
  WriteMenuState(ctx);
}

}  // namespace di1
