#include "core/logic/navigation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/device/page_table.h"
#include "core/logic/menu_tree.h"
#include "core/panel/panel_input.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::Panel;

// Enter on every line of both main-menu screens does what the menu tree
// says; the tree's rows themselves show in the menu_lines golden transcript.
TEST(MenuTree, EnterOnEveryMainMenuLineOpensItsPage) {
  for (int32_t screen = 0; screen <= 1; ++screen) {
    for (int32_t line = 1; line <= 11; ++line) {
      const MenuChoice choice = MainMenuChoice(screen, line);
      if (choice.kind != MenuChoice::Kind::Page) continue;
      auto p = Panel::Running();
      p->ShowMenu(screen, 0, 0, line);
      TasterEnter_Click(*p->sim);
      const std::string where = "screen " + std::to_string(screen) + " line " + std::to_string(line);
      EXPECT_EQ(GetWord(*p->sim, Var::txtnrw), choice.number) << where;
      EXPECT_EQ(p->sim->logic.txtnr, choice.number) << where;
      // The main page itself is not a page chosen from the menu: Enter there
      // does not lead back to the menu.
      EXPECT_EQ(p->sim->logic.openedFromMenu, choice.number == kMainPage ? 0 : -1) << where;
    }
  }
}

// Every page can be reached: from a line of the main menu (each page from
// one line only), the list submenu, the settings submenu or an info line of
// the main page.
TEST(MenuTree, EveryPageIsReachedAndNoMainMenuLineRepeatsAPage) {
  std::map<int32_t, int> mainMenuLines;
  for (int32_t screen = 0; screen <= 1; ++screen)
    for (int32_t line = 0; line <= 12; ++line)
      if (const MenuChoice c = MainMenuChoice(screen, line); c.kind == MenuChoice::Kind::Page)
        ++mainMenuLines[c.number];
  std::set<int32_t> reached = {kMenuPage, kSettingsPage};
  for (const auto& [page, lines] : mainMenuLines) {
    EXPECT_EQ(lines, 1) << "page " << page;
    EXPECT_TRUE(IsPage(page)) << "page " << page;
    reached.insert(page);
  }
  for (int32_t line = 0; line <= 5; ++line)
    if (auto page = ListSubmenuPage(line)) reached.insert(*page);
  for (int32_t type = 0; type <= 40; ++type)
    if (auto page = InfoTypePage(type)) reached.insert(*page);
  for (const PageInfo& page : kPages) EXPECT_TRUE(reached.count(page.number)) << "page " << page.number;
}

TEST(MenuTree, SubmenuLinesOpenTheirPages) {
  // The list submenu opens the list pages; the settings submenu opens the
  // settings page at the line's setting (10 more on its second screen).
  struct Case {
    int32_t menues1, menues2, line, page, setting;
  } cases[] = {
      {1, 0, 1, *ListSubmenuPage(1), 1}, {1, 0, 2, *ListSubmenuPage(2), 1}, {1, 0, 3, *ListSubmenuPage(3), 1},
      {1, 0, 4, *ListSubmenuPage(4), 1}, {2, 0, 1, kSettingsPage, 1},       {2, 0, 7, kSettingsPage, 7},
      {2, 1, 4, kSettingsPage, 14},      {2, 1, 1, kSettingsPage, 11},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running();
    p->ShowMenu(0, c.menues1, c.menues2, c.line);
    TasterEnter_Click(*p->sim);
    const std::string where = "submenu " + std::to_string(c.menues1) + "/" + std::to_string(c.menues2) +
                              " line " + std::to_string(c.line);
    EXPECT_EQ(GetWord(*p->sim, Var::txtnrw), c.page) << where;
    EXPECT_EQ(GetWord(*p->sim, Var::setpnrw), c.setting) << where;
    EXPECT_EQ(p->sim->logic.openedFromMenu, -1) << where;
  }
}

TEST(MenuTree, LinesWithoutAnEntryChangeNothing) {
  struct Case {
    int32_t menues0, menues1, line;
  } cases[] = {{0, 0, 0}, {0, 0, 12}, {1, 0, 0}, {0, 1, 5}, {0, 3, 2}, {0, 3, 1}};
  for (const Case& c : cases) {
    auto p = Panel::Running();
    p->ShowMenu(c.menues0, c.menues1, 0, c.line);
    TasterEnter_Click(*p->sim);
    EXPECT_EQ(p->sim->logic.txtnr, -1) << c.menues0 << "/" << c.menues1 << " line " << c.line;
    EXPECT_EQ(p->sim->logic.menues1, c.menues1) << c.menues0 << "/" << c.menues1 << " line " << c.line;
    EXPECT_EQ(GetWord(*p->sim, Var::setpnrw), 1);
  }
}

TEST(MenuTree, EnterOpensTheSubmenus) {
  struct Case {
    int32_t screen, line, menues1, csrnr;
  } cases[] = {{0, 5, 1, 1}, {0, 10, 2, 1}, {1, 10, 3, 2}};
  for (const Case& c : cases) {
    auto p = Panel::Running();
    p->ShowMenu(c.screen, 0, 1, c.line);
    TasterEnter_Click(*p->sim);
    const Simulator& sim = *p->sim;
    EXPECT_EQ(sim.logic.txtnr, -1);
    EXPECT_EQ(sim.logic.menues1, c.menues1) << "line " << c.line;
    EXPECT_EQ(sim.logic.csrnr, c.csrnr) << "line " << c.line;
    EXPECT_EQ(sim.mem.ram[LabelIndex(*p->sim, Var::menuesw1)], c.menues1);
    if (c.menues1 != 1) {
      EXPECT_EQ(sim.logic.menues2, 0);
    }
    // Entering a submenu is not a page from the menu, except from screen 2.
    EXPECT_EQ(sim.logic.openedFromMenu, c.screen == 0 ? 0 : -1);
  }
}

TEST(MenuTree, SubmenuThreeIgnoresEnterAndMenuLeavesIt) {
  auto p = Panel::Running();
  p->ShowMenu(1, 0, 0, 10);
  TasterEnter_Click(*p->sim);
  ASSERT_EQ(p->sim->logic.menues1, 3);
  TasterEnter_Click(*p->sim);
  EXPECT_EQ(p->sim->logic.txtnr, -1);
  EXPECT_EQ(p->sim->logic.menues1, 3);
  EXPECT_EQ(p->sim->logic.csrnr, 2);
  TasterMenu_Click(*p->sim);
  EXPECT_EQ(p->sim->logic.txtnr, -1);
  EXPECT_EQ(p->sim->logic.menues1, 0);
  EXPECT_EQ(p->sim->logic.openedFromMenu, 0);
}

// The page number a screen shows in its top left corner, or -1.
int32_t ShownPageNumber(const Simulator& sim) {
  const auto& s = sim.render.screen;
  const auto digit = [](uint8_t c) { return c >= '0' && c <= '9'; };
  if (!digit(s[0]) || !digit(s[1]) || s[2] != ' ') return -1;
  return (s[0] - '0') * 10 + (s[1] - '0');
}

int NonBlankCells(const Simulator& sim) {
  int count = 0;
  for (uint8_t c : sim.render.screen) count += c != ' ' && c != 0;
  return count;
}

// Every info type the knob offers on an info line, opened with Enter as a
// pilot does it: the page that opens names itself (its number on the screen,
// where the page shows one, and in the heading of its help), shows more than
// its heading, and Menu brings back the main page with the line and its type
// as they were. Which page each type opens is recorded, screen by screen, in
// the golden transcript info_type_pages.
TEST(EnterOnMainPage, EveryInfoTypeOpensAPageThatNamesItself) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  for (int i = 0; i < 3; ++i) TasterUp_Click(sim);
  ASSERT_EQ(sim.logic.csrnr, 0);  // info line 1
  const int32_t lowest = sim.cursor.editLow;
  const int32_t highest = sim.cursor.editHigh;
  ASSERT_LT(lowest, highest);
  while (GetWord(sim, Var::infnr1w) > lowest) KnopfDec_Click(sim);

  std::vector<int32_t> typesWithoutPage;
  for (int32_t type = lowest; type <= highest; ++type) {
    SCOPED_TRACE("info type " + std::to_string(type));
    ASSERT_EQ(GetWord(sim, Var::infnr1w), type);
    TasterEnter_Click(sim);
    const int32_t page = sim.logic.txtnr;
    if (page == 0) {
      typesWithoutPage.push_back(type);
    } else {
      EXPECT_GE(page, 1);
      EXPECT_LE(page, 23);
      EXPECT_EQ(GetWord(sim, Var::txtnrw), page);
      const int32_t shown = ShownPageNumber(sim);
      if (shown >= 0) {
        EXPECT_EQ(shown, page);
      }
      const std::string heading = "SEITE " + std::to_string(page) + ":";
      EXPECT_EQ(sim.help.text.substr(0, heading.size()), heading);
      EXPECT_GT(NonBlankCells(sim), 2 * kScreenColumns);
      TasterMenu_Click(sim);
    }
    EXPECT_EQ(sim.logic.txtnr, 0);
    EXPECT_EQ(sim.logic.csrnr, 0);
    EXPECT_EQ(GetWord(sim, Var::infnr1w), type);
    KnopfInc_Click(sim);
  }
  EXPECT_EQ(GetWord(sim, Var::infnr1w), highest);  // the knob stops at the last type
  EXPECT_EQ(typesWithoutPage, std::vector<int32_t>{31});
}

TEST(MenuScreens, ACursorBeyondAScreenSwitchesScreens) {
  struct Case {
    int32_t menues0, menues1, menues2, csrnr;
    int32_t toMenues0, toMenues2, toCsrnr;
  } cases[] = {
      {0, 0, 0, 11, 1, 0, 1},  // below screen 1: screen 2, line 1
      {1, 0, 0, 0, 0, 0, 10},  // above screen 2: screen 1, line 10
      {0, 0, 0, 10, 0, 0, 10}, {1, 0, 0, 11, 1, 0, 11},
      {0, 2, 0, 11, 0, 1, 1},  // submenu 2 turns its own screens
      {0, 2, 1, 0, 0, 0, 10},  {1, 2, 0, 11, 1, 1, 1},
      {0, 1, 0, 0, 0, 0, 1},  // submenus 1 and 3 have no line 0
      {0, 3, 0, 0, 0, 0, 1},   {0, 1, 0, 11, 0, 0, 11},
  };
  for (const Case& c : cases) {
    test::Recorded rec;
    auto sim = test::MakeTestSimulator(rec);
    test::SetSymbols(*sim, test::MadeUpSymbols());
    sim->logic.txtnr = -1;
    sim->render.previousPage = -1;  // the menu page is on show
    sim->logic.menues0 = c.menues0;
    sim->logic.menues1 = c.menues1;
    sim->logic.menues2 = c.menues2;
    sim->logic.csrnr = c.csrnr;
    MenuScreenSwitching(*sim);
    const std::string where = std::to_string(c.menues0) + "/" + std::to_string(c.menues1) + "/" +
                              std::to_string(c.menues2) + " line " + std::to_string(c.csrnr);
    EXPECT_EQ(sim->logic.menues0, c.toMenues0) << where;
    EXPECT_EQ(sim->logic.menues2, c.toMenues2) << where;
    EXPECT_EQ(sim->logic.csrnr, c.toCsrnr) << where;
    EXPECT_EQ(GetByte(*sim, Var::menuesw0), c.toMenues0) << where;
    EXPECT_EQ(GetByte(*sim, Var::menuesw1), c.menues1) << where;
    EXPECT_EQ(GetByte(*sim, Var::menuesw2), c.toMenues2) << where;
  }
}

TEST(EnterOnMainPage, LinesOpenTheirPages) {
  struct Case {
    int32_t line, page;
  } cases[] = {
      // The fixed lines (the info lines follow their types, below).
      {3, 4}, {4, 9}, {5, 13}, {6, 14}, {10, 0}, {-1, 0},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running();
    p->sim->logic.csrnr = c.line;
    p->sim->logic.pageListPos = 2;
    TasterEnter_Click(*p->sim);
    EXPECT_EQ(GetWord(*p->sim, Var::txtnrw), c.page) << "line " << c.line;
    EXPECT_EQ(p->sim->logic.openedFromMenu, 0) << "line " << c.line;
    EXPECT_EQ(p->sim->logic.pageListPos, 0) << "line " << c.line;
  }
}

// Each of the six info lines opens the page of the type it holds, the same
// page that type opens from the first line, whatever the other lines hold.
// The cursor line of info line k is the one whose knob edits k's type word.
TEST(EnterOnMainPage, EachInfoLineOpensThePageOfItsOwnType) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  const auto enterOnLine = [&](int32_t line) {
    p->ShowPage(0, line);
    TasterEnter_Click(sim);
    const int32_t page = sim.logic.txtnr;
    p->ShowPage(0, 0);
    return page;
  };
  const auto setAllTypes = [&](int32_t type) {
    for (int k = 1; k <= 6; ++k) SetWord(sim, InfoTypeVar(k), type);
  };
  std::vector<int32_t> pageOfType;
  for (int32_t type = 0; type <= 31; ++type) {
    setAllTypes(0);
    SetWord(sim, Var::infnr1w, type);
    pageOfType.push_back(enterOnLine(0));
  }
  int infoLinesFound = 0;
  for (int32_t line = 0; line <= 9; ++line) {
    p->ShowPage(0, line);
    Redraw(sim);
    for (int k = 1; k <= 6; ++k) {
      if (sim.cursor.editIndex != LabelIndex(sim, InfoTypeVar(k))) continue;
      ++infoLinesFound;
      for (int32_t type = 0; type <= 31; ++type) {
        setAllTypes(type == 1 ? 2 : 1);  // the other lines open another page
        SetWord(sim, InfoTypeVar(k), type);
        EXPECT_EQ(enterOnLine(line), pageOfType[type]) << "info line " << k << " type " << type;
      }
    }
  }
  EXPECT_EQ(infoLinesFound, 6);
}

TEST(EnterOnMainPage, InfoLinesFollowTheirTypeWords) {
  struct Case {
    int32_t type, page;
  } cases[] = {{1, 5}, {24, 3}, {30, 13}, {0, 0}, {31, 0}, {-1, 0}, {255, 0}};
  for (const Case& c : cases) {
    auto p = Panel::Running();
    SetWord(*p->sim, Var::infnr5w, c.type);
    p->sim->logic.csrnr = 8;
    TasterEnter_Click(*p->sim);
    EXPECT_EQ(GetWord(*p->sim, Var::txtnrw), c.page) << "type " << c.type;
  }
}

TEST(PageSequence, EnterStepsThroughItAndStopsOnItsLastPage) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  sim.logic.csrnr = 3;
  TasterEnter_Click(sim);  // page 4, opened from the main page
  ASSERT_EQ(sim.logic.txtnr, 4);
  for (int32_t expected : {3, 21, 23, 23, 23}) {
    sim.logic.csrnr = 0;
    TasterEnter_Click(sim);
    EXPECT_EQ(sim.logic.txtnr, expected);
    EXPECT_EQ(GetWord(sim, Var::txtnrw), expected);
  }
  EXPECT_EQ(sim.logic.pageListPos, 3);
}

TEST(PageSequence, ABrokenSequenceLengthStaysInsideTheList) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  sim.logic.pageListLast = 500;
  sim.logic.pageListPos = 40;
  p->ShowPage(5, 0);
  TasterEnter_Click(sim);
  EXPECT_GE(sim.logic.pageListPos, 0);
  EXPECT_LT(sim.logic.pageListPos, static_cast<int32_t>(sim.logic.pageList.size()));
}

TEST(MenuScreens, ReturningToTheMenuKeepsTheScreenTheLineWasOn) {
  // The page's own cursor (line 0 on a page, or 11) must not be taken for a
  // move off the menu screen the page was opened from.
  struct Case {
    const char* what;
    int32_t menues0, menues1, menues2, line, pageCursor;
  } cases[] = {
      {"second settings screen, line 3", 0, 2, 1, 3, 0},
      {"second main-menu screen, line 4", 1, 0, 0, 4, 0},
      {"first main-menu screen, line 2", 0, 0, 0, 2, 11},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running(test::PanelData::ManyLines);
    p->ShowMenu(c.menues0, c.menues1, c.menues2, c.line);
    Redraw(*p->sim);  // the menu remembers the line, as after a cursor move
    TasterEnter_Click(*p->sim);
    ASSERT_GE(p->sim->logic.txtnr, 1) << c.what;
    p->sim->logic.csrnr = c.pageCursor;
    TasterMenu_Click(*p->sim);
    EXPECT_EQ(p->sim->logic.txtnr, -1) << c.what;
    EXPECT_EQ(p->sim->logic.menues0, c.menues0) << c.what;
    EXPECT_EQ(p->sim->logic.menues2, c.menues2) << c.what;
    EXPECT_EQ(p->sim->logic.csrnr, c.line) << c.what;
  }
}

TEST(PagesFromTheMenu, EnterReturnsToTheMainPageAndMenuToTheMenu) {
  struct Case {
    const char* name;
    void (*key)(Simulator&);
    int32_t page;
  } cases[] = {{"Enter", TasterEnter_Click, 0}, {"Menu", TasterMenu_Click, -1}};
  for (const Case& c : cases) {
    auto p = Panel::Running();
    p->ShowMenu(0, 0, 0, 2);
    TasterEnter_Click(*p->sim);
    ASSERT_EQ(p->sim->logic.txtnr, 4);
    p->sim->logic.csrnr = 1;
    c.key(*p->sim);
    EXPECT_EQ(p->sim->logic.txtnr, c.page) << c.name;
    EXPECT_EQ(GetWord(*p->sim, Var::txtnrw), c.page) << c.name;
    EXPECT_EQ(p->sim->logic.openedFromMenu, 0) << c.name;
  }
}

TEST(EnterOnPages, SelectedLinesActByPage) {
  struct Case {
    int32_t page, line, index1w;
    int32_t toPage, csrnr, wpgotow, wpdspw, alarmhoew, gotoFromList;
  } cases[] = {
      // Airfield list: lines 2..6 go to a target.
      {16, 2, 0, 0, -1, 1029, 0, 100, 1},
      {16, 6, 0, 0, -1, 1005, 0, 100, 1},
      {16, 1, 0, 16, 0, 7, 0, 100, 0},
      {16, 7, 0, 16, 0, 7, 0, 100, 0},
      // Airfield details: the list position picks the airfield.
      {17, 1, 7, 13, -1, 7, 1005, 100, 0},
      {17, 1, 0, 13, -1, 7, 1029, 100, 0},
      {17, 2, 2, 0, -1, 1018, 0, 100, 1},
      {17, 2, -3, 0, -1, 1005, 0, 100, 1},
      {17, 3, 0, 17, 0, 7, 0, 100, 0},
      // Waypoint list: lines 3..7.
      {18, 5, 0, 0, -1, 38, 0, 100, 1},
      {18, 3, 0, 0, -1, 25, 0, 100, 1},
      {18, 7, 0, 0, -1, 79, 0, 100, 1},
      {18, 2, 0, 18, 0, 7, 0, 100, 0},
      // Waypoint details: line 2 shows, line 3 goes.
      {19, 2, 3, 13, -1, 7, 40, 100, 0},
      {19, 2, 4, 13, -1, 7, 79, 100, 0},
      {19, 3, 1, 0, -1, 83, 0, 100, 1},
      {19, 1, 1, 19, 0, 7, 0, 100, 0},
      // Airspace: line 3 sets the altitude alarm.
      {21, 3, 0, 22, -1, 7, 0, 70, 0},
      {21, 2, 0, 21, 0, 7, 0, 100, 0},
      // Any other page: Enter deselects the line.
      {5, 2, 0, 5, 0, 7, 0, 100, 0},
      {14, 4, 0, 14, 0, 7, 0, 100, 0},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    p->ShowPage(c.page, c.line);
    SetWord(sim, Var::index1w, c.index1w);
    TasterEnter_Click(sim);
    const std::string where = "page " + std::to_string(c.page) + " line " + std::to_string(c.line);
    EXPECT_EQ(GetWord(sim, Var::txtnrw), c.toPage) << where;
    if (c.csrnr >= 0) {
      EXPECT_EQ(sim.logic.csrnr, c.csrnr) << where;
    }
    EXPECT_EQ(GetWord(sim, Var::wpgotow), c.wpgotow) << where;
    EXPECT_EQ(sim.logic.gotoWp, c.wpgotow) << where;
    EXPECT_EQ(sim.logic.gotoFromList, c.gotoFromList) << where;
    if (c.wpdspw != 0) {  // the waypoint page shows the chosen waypoint
      EXPECT_EQ(GetWord(sim, Var::wpdspw), c.wpdspw) << where;
      EXPECT_EQ(sim.logic.shownWp, c.wpdspw) << where;
      EXPECT_EQ(GetWord(sim, Var::wpeditw), 0) << where;
    }
    EXPECT_EQ(GetWord(sim, Var::alarmhoew), c.alarmhoew) << where;
  }
}

TEST(EnterOnPages, SettingsPageTogglesItsFirstLine) {
  struct Case {
    int32_t from, to;
  } cases[] = {{1, 0}, {2, 1}, {5, 1}};
  for (const Case& c : cases) {
    auto p = Panel::Running(test::PanelData::ManyLines);
    p->ShowPage(3, c.from);
    p->sim->cursor.lastFieldIndex = 5;
    TasterEnter_Click(*p->sim);
    EXPECT_EQ(p->sim->logic.txtnr, 3);
    EXPECT_EQ(p->sim->logic.csrnr, c.to) << "from " << c.from;
  }
}

TEST(EnterOnPages, WindPageLinesChooseWindAndComponent) {
  struct Case {
    int32_t line, windDir, windSpeed, windeaw, csrnr;
  } cases[] = {
      {1, 265, 18, 0, 1}, {2, 270, 20, 0, 2}, {5, 0, 0, 11, 5}, {6, 0, 0, -12, 6},
      {7, 0, 0, 13, 7},   {3, 0, 0, 0, 0},    {4, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running(test::PanelData::ManyLines);
    Simulator& sim = *p->sim;
    p->ShowPage(9, c.line);
    sim.cursor.lastFieldIndex = 7;
    sim.logic.windDir = 0;
    sim.logic.windSpeed = 0;
    sim.logic.windCompGoto = 11;
    sim.logic.windCompTrack = -12;
    sim.logic.windCompTask = 13;
    SetWord(sim, Var::windeaw, 0);
    TasterEnter_Click(sim);
    EXPECT_EQ(sim.logic.txtnr, 9);
    if (c.windDir) {
      EXPECT_EQ(sim.logic.windDir, c.windDir) << "line " << c.line;
    }
    if (c.windSpeed) {
      EXPECT_EQ(sim.logic.windSpeed, c.windSpeed) << "line " << c.line;
    }
    EXPECT_EQ(GetWord(sim, Var::windeaw), c.windeaw) << "line " << c.line;
    EXPECT_EQ(sim.logic.csrnr, c.csrnr) << "line " << c.line;
  }
}

TEST(MenuKey, LeavesPagesAndMenuScreens) {
  struct Case {
    const char* name;
    int32_t txtnr, menues0, menues1, csrnr, openedFromMenu;
    int32_t toTxtnr, toMenues0, toMenues1, toCsrnr;  // toCsrnr < 0: not checked
  } cases[] = {
      {"main page", 0, 0, 0, 4, 0, -1, 0, 0, -1},
      {"page from the menu", 7, 0, 0, 2, -1, -1, 0, 0, -1},
      {"page from the main page", 7, 0, 0, 2, 0, 0, 0, 0, -1},
      {"screen 1 line 1", -1, 0, 0, 1, 0, 0, 0, 0, -1},
      {"screen 1 line 0", -1, 0, 0, 0, 0, -1, 0, 0, 1},  // line 0 is not selectable there
      {"screen 1 line 6", -1, 0, 0, 6, 0, -1, 0, 0, 1},
      {"screen 2 line 1", -1, 1, 0, 1, 0, -1, 0, 0, 1},
      {"screen 2 line 8", -1, 1, 0, 8, 0, -1, 0, 0, 1},
      {"submenu 2", -1, 0, 2, 3, -1, -1, 0, 0, -1},
      {"submenu 1 from screen 2", -1, 1, 1, 2, 0, -1, 1, 0, -1},
  };
  for (const Case& c : cases) {
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    if (c.txtnr == -1) p->ShowMenu(c.menues0, c.menues1, 0, c.csrnr);
    if (c.txtnr > 0) p->ShowPage(c.txtnr, c.csrnr);
    sim.logic.menues0 = c.menues0;
    sim.logic.menues1 = c.menues1;
    sim.logic.csrnr = c.csrnr;
    sim.logic.openedFromMenu = c.openedFromMenu;
    TasterMenu_Click(sim);
    EXPECT_EQ(sim.logic.txtnr, c.toTxtnr) << c.name;
    EXPECT_EQ(GetWord(sim, Var::txtnrw), c.toTxtnr) << c.name;
    EXPECT_EQ(sim.logic.menues0, c.toMenues0) << c.name;
    EXPECT_EQ(sim.logic.menues1, c.toMenues1) << c.name;
    EXPECT_EQ(GetByte(sim, Var::menuesw1), c.toMenues1) << c.name;
    EXPECT_EQ(sim.logic.openedFromMenu, 0) << c.name;
    if (c.toCsrnr >= 0) {
      EXPECT_EQ(sim.logic.csrnr, c.toCsrnr) << c.name;
    }
  }
}

}  // namespace
}  // namespace di1

namespace di1 {
namespace {

TEST(MenuKey, AlwaysClearsTheStepCounters) {
  const Var counters[] = {Var::index1w, Var::index2w, Var::index3w, Var::flag1w,  Var::flag2w,
                          Var::flag3w,  Var::flag4w,  Var::swzlr1w, Var::swzlr2w, Var::swzlr3w,
                          Var::swzlr4w, Var::swzlr5w, Var::swzlr6w};
  struct Case {
    const char* name;
    int32_t menues0, line;
  } cases[] = {{"screen 1 line 0: nothing else changes", 0, 0}, {"screen 2: back to screen 1", 1, 4}};
  for (const Case& c : cases) {
    auto p = test::Panel::Running();
    p->ShowMenu(c.menues0, 0, 0, c.line);
    for (Var label : counters) SetWord(*p->sim, label, 3);
    TasterMenu_Click(*p->sim);
    ASSERT_EQ(p->sim->logic.txtnr, -1) << c.name;  // same page: the renderer clears nothing
    for (Var label : counters) EXPECT_EQ(GetWord(*p->sim, label), 0) << c.name << ": " << label;
  }
}

// Page and menu words written from outside (a script, a debugger) with
// values no page has: after the next redraw the page is unusable, and the
// Menu button must bring back a valid page.
TEST(MenuKey, BringsBackAValidPageAfterABadNavigationWrite) {
  struct Case {
    int32_t page, menuLevel, menuScreen;
  } cases[] = {{-32768, 256, 0}, {-2, 0, 0}, {32767, 3, 1}, {24, 256, 256}, {-1, 256, 7}, {300, -1, -1}};
  for (const Case& c : cases) {
    const std::string where = "page " + std::to_string(c.page) + " menu level " + std::to_string(c.menuLevel);
    auto p = Panel::Running();
    Simulator& sim = *p->sim;
    SetWord(sim, Var::txtnrw, c.page);
    SetWord(sim, Var::menuesw1, c.menuLevel);
    SetWord(sim, Var::menuesw0, c.menuScreen);
    Redraw(sim);
    ASSERT_EQ(sim.logic.txtnr, c.page) << where;
    TasterMenu_Click(sim);
    EXPECT_GE(sim.logic.txtnr, -1) << where;
    EXPECT_LE(sim.logic.txtnr, 23) << where;
    EXPECT_EQ(GetWord(sim, Var::txtnrw), sim.logic.txtnr) << where;
    EXPECT_EQ(sim.render.previousPage, sim.logic.txtnr) << where;
    // A second press is an ordinary one.
    TasterMenu_Click(sim);
    EXPECT_GE(sim.logic.txtnr, -1) << where;
    EXPECT_LE(sim.logic.txtnr, 0) << where;
  }
}

}  // namespace
}  // namespace di1
