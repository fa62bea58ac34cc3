// The display steps on pages written in the firmware's page and help
// languages: what the screen, the cursor and the help text show.

#include <gtest/gtest.h>

#include "core/help/help_text.h"
#include "core/lcd/field_cursor.h"
#include "core/lcd/renderer.h"
#include "firmware/romasm/assembler.h"
#include "tests/support/test_simulator.h"

namespace di1 {
namespace {

// Every variable the pages and help texts below name is declared here, each line starting with
// word or byte.
const char* kRamMap =
    "word txtnrw sektypw qnhw mcw lcd1\n"
    "word index1w index2w index3w flag1w flag2w flag3w flag4w\n"
    "word swzlr1w swzlr2w swzlr3w swzlr4w swzlr5w swzlr6w\n"
    "byte menuesw0 menuesw1 modew\n";

// A simulator with the pages and help texts assembled (English) into its ROM
// images and the RAM map as its symbol table.
struct Assembled {
  test::Recorded rec;
  std::unique_ptr<Simulator> sim = test::MakeTestSimulator(rec);

  // Each source gets a name from its index (p0.page, h0.help) so assembler messages point at it;
  // the images are built in English and installed together with the RAM map.
  Assembled(const std::vector<std::string>& pages, const std::vector<std::string>& helps = {}) {
    romasm::FirmwareSources src;
    src.ramMap = {"ram.map", kRamMap};
    for (size_t i = 0; i < pages.size(); ++i)
      src.pages.push_back({"p" + std::to_string(i) + ".page", pages[i]});
    for (size_t i = 0; i < helps.size(); ++i)
      src.helps.push_back({"h" + std::to_string(i) + ".help", helps[i]});
    auto ram = romasm::ParseRamMap(src.ramMap);
    EXPECT_TRUE(ram.ok()) << ram.ErrorText();
    auto rom = romasm::BuildRomImages(src, romasm::Language::English);
    EXPECT_TRUE(rom.ok()) << rom.ErrorText();
    romasm::InstallFirmware(sim->mem, rom.value, ram.value);
  }

  // The display steps of one half of the redraw cycle on `page`.
  void Show(int page) {
    // The page number goes in first; Render draws that page, and then the cursor and the help text
    // are updated in that order.
    SetWord(*sim, Var::txtnrw, page);
    Render(*sim);
    UpdateFieldCursor(*sim);
    BuildHelpText(*sim);
  }
  std::string Row(int row) const {
    const auto& s = sim->render.screen;
    // The screen holds 20 characters a row, row after row; Row(11) reads cells 220..239.
    return std::string(s.begin() + 20 * row, s.begin() + 20 * row + 20);
  }
};

TEST(AssembledPage, TextNumbersSelectsAndSlotsLandWhereWritten) {
  Assembled fx(
      {"page 7\n"
       "at 0 0 \"QNH\" at 0 5 num qnhw \"+####\"\n"
       "at 1 2 select modew case 0 \"VARIO\" case 1 \"SPEED\" end \"!\"\n"
       "at 2 0 slot 3 6\n"
       "at 11 15 num mcw \">##.#\"\n"});
  SetWord(*fx.sim, Var::qnhw, -1013);
  SetByte(fx.sim->mem, fx.sim->host, "modew", 1);
  // NAME12 starts at index 24, where the page's slot 3 begins reading its 6 characters.
  const std::string slots = "........................NAME12..";
  std::copy(slots.begin(), slots.end(), fx.sim->logic.textSlots.begin());
  // 25 under ">##.#" shows as 02.5, with the '>' shown as '~'.
  SetWord(*fx.sim, Var::mcw, 25);
  fx.Show(7);
  EXPECT_EQ(fx.Row(0), "QNH  -1013          ");
  EXPECT_EQ(fx.Row(1), "  SPEED!            ");
  EXPECT_EQ(fx.Row(2), "NAME12              ");
  EXPECT_EQ(fx.Row(11), "               ~02.5");
  EXPECT_TRUE(fx.rec.fatals.empty());
}

TEST(AssembledPage, CursorStatusAndHelpFollowTheSelectedField) {
  Assembled fx({"page 4\n"
                "at 0 0 field txtnrw 1 23 width 2 help 0\n"
                "num txtnrw \"##\"\n"
                "at 2 0 \"QNH \" field qnhw -53 40 width 4 help 1\n"
                "num qnhw \"####\"\n"
                "at 4 0 \"MC \" field mcw 0 50 width 4 help 2\n"
                "num mcw \"##.#\"\n"},
               {"@page 4\n"
                "@help 0 de\nSEITE\n@help 0 en\nPAGE\n"
                "@help 1 de\nQNH\n@help 1 en\nQNH\nThe knob sets it.\n\n\n\nIn hPa.\n"
                "@help 2 de\nMC\n@help 2 en\nMACCREADY {select modew}{case 0}still{else}moving{end}\n"});
  fx.Show(4);
  EXPECT_EQ(fx.sim->logic.csrnr, 0);
  EXPECT_EQ(fx.sim->help.text, "PAGE");

  struct Case {
    int csrnr;
    std::string status, help;
  } cases[] = {
      {1, "txtnrw =  4\ncsrnr =  1\nQNHW\nMin -53\nMax  40", "QNH\r\nThe knob sets it.\r\n\r\nIn hPa."},
      {2, "txtnrw =  4\ncsrnr =  2\nMCW\nMin  0\nMax  50", "MACCREADY still"},
      {9, "txtnrw =  4\ncsrnr =  2\nMCW\nMin  0\nMax  50", "MACCREADY still"},
  };
  for (const Case& c : cases) {
    fx.sim->logic.csrnr = c.csrnr;
    fx.Show(4);
    EXPECT_EQ(fx.sim->cursor.statusText, c.status) << c.csrnr;
    EXPECT_EQ(fx.sim->help.text, c.help) << c.csrnr;
  }
  // 3 matches no case, so {else} supplies "moving".
  SetByte(fx.sim->mem, fx.sim->host, "modew", 3);
  fx.Show(4);
  EXPECT_EQ(fx.sim->help.text, "MACCREADY moving");
  // The MC field starts at column 3 of row 4, after "MC "; the expected corner is 4 + 3 * 10 - 1
  // across and 6 + 4 * 14 - 1 down.
  EXPECT_EQ(fx.sim->cursor.highlightX, 4 + 30 - 1);
  EXPECT_EQ(fx.sim->cursor.highlightY, 6 + 14 * 4 - 1);
}

// The menu page keeps a cursor per menu level, the main page its own; the
// first main-menu screen cannot select its title line.
TEST(AssembledPage, MenuAndMainPageKeepTheirCursors) {
  Assembled fx(
      {"page -1\n"
       "select menuesw1 case 0 \"MAIN\" else \"SUB\" end\n"
       "fields\n"
       "field menuesw0 0 0 width 4 help 0 at 0 0\n"
       "field menuesw0 0 0 width 4 help 1 at 1 0\n"
       "field menuesw0 0 0 width 4 help 2 at 2 0\n"
       "field menuesw0 0 0 width 4 help 3 at 3 0\n"
       "field menuesw0 0 0 width 4 help 4 at 4 0\n"
       "end\n",
       "page 0\n"
       "fields\n"
       "field mcw 0 50 width 2 help 0 at 0 0\n"
       "field mcw 0 50 width 2 help 1 at 1 0\n"
       "field mcw 0 50 width 2 help 2 at 2 0\n"
       "field mcw 0 50 width 2 help 3 at 3 0\n"
       "field mcw 0 50 width 2 help 4 at 4 0\n"
       "end\n",
       "page 9\n\"WIND\"\n"});
  Simulator& sim = *fx.sim;
  // On the first menu screen, field 0 is the title line, so the cursor starts at 1.
  sim.logic.menues0 = 0;
  fx.Show(-1);
  EXPECT_EQ(sim.logic.csrnr, 1);  // the title line is skipped
  sim.logic.csrnr = 4;
  fx.Show(-1);
  // Page 9 has no fields and shows csrnr 0; back on the menu the cursor 4 returns.
  fx.Show(9);
  EXPECT_EQ(sim.logic.csrnr, 0);
  fx.Show(-1);
  EXPECT_EQ(sim.logic.csrnr, 4);

  sim.logic.menues1 = 1;  // a submenu, entered afresh
  SetByte(sim, Var::menuesw1, 1);
  // A previous page that was never shown makes the next Show(-1) an entry afresh.
  sim.render.previousPage = 100;
  fx.Show(-1);
  EXPECT_EQ(fx.Row(0).substr(0, 4), "SUB ");
  EXPECT_EQ(sim.logic.csrnr, 1);
  sim.logic.menues0 = 1;
  sim.logic.csrnr = 0;
  fx.Show(-1);
  EXPECT_EQ(sim.logic.csrnr, 0);  // field 0 selectable off the first screen

  // Page 0 starts from savedMainCursor, then keeps its own last cursor across a visit to page 9.
  sim.logic.savedMainCursor = 3;  // what the start-up leaves
  fx.Show(0);
  EXPECT_EQ(sim.logic.csrnr, 3);
  sim.logic.csrnr = 2;
  fx.Show(0);
  fx.Show(9);
  fx.Show(0);
  EXPECT_EQ(sim.logic.csrnr, 2);
}

}  // namespace
}  // namespace di1
