/*
 * Keeps the page number and the cursor in the logic state and answers the display code through
 * LogicPageOwner, which forwards each callback to the free functions here. On entering a page, the
 * cursor comes from the saved slot of the menu level or the main page, or is set to 0, and the
 * page-local words are cleared. While a page stays, its cursor is saved into the same slot.
 * Declared fields then bound the cursor.
 */
#include "core/logic/page_cursor.h"

#include "core/device/page_table.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_pass.h"

namespace di1 {
namespace {

int32_t& MenuCursorSlot(LogicState& lg) {
  // Menu level 0 uses savedMenuCursor, and every submenu shares savedSubmenuCursor. A reference is
  // returned, so reading and storing use the same slot.
  return lg.menues1 == 0 ? lg.savedMenuCursor : lg.savedSubmenuCursor;
}

}  // namespace

void AdoptRenderedPage(const LogicContext& ctx, int32_t page) { ctx.logic.txtnr = page; }

void StartCursorOfPage(const LogicContext& ctx, int32_t page) {
  LogicState& lg = ctx.logic;
  if (page == kMenuPage)
    lg.csrnr = MenuCursorSlot(lg);
  else if (page == kMainPage)
    lg.csrnr = lg.savedMainCursor;
  else if (page > kMainPage)
    lg.csrnr = 0;
  // Page numbers below the menu page leave csrnr unchanged, but the page-local words are still
  // cleared.
  ClearPageLocalWords(ctx);
}

void KeepCursorOfPage(const LogicContext& ctx, int32_t page) {
  LogicState& lg = ctx.logic;
  if (page == kMenuPage) MenuCursorSlot(lg) = lg.csrnr;
  if (page == kMainPage) lg.savedMainCursor = lg.csrnr;
}

void ClampCursorToFields(const LogicContext& ctx, int32_t lastField) {
  LogicState& lg = ctx.logic;
  // The order matters: a negative cursor goes to 0, then the first menu screen raises it to 1, and
  // the upper limit comes last. So with lastField 0 on that screen, -1 ends at 0.
  if (lg.csrnr < 0) lg.csrnr = 0;
  // On the first main-menu screen field 0 cannot be selected.
  if (lg.txtnr == kMenuPage && lg.menues0 == 0 && lg.csrnr < 1) lg.csrnr = 1;
  if (lg.csrnr > lastField) lg.csrnr = lastField;
}

void MoveCursorBy(LogicState& lg, int32_t step, int32_t lastField) {
  int32_t& csr = lg.csrnr;
  // Each limit applies only in the direction of the move: cursor 5, step -1, lastField 3 gives 4.
  csr += step;
  if (step < 0 && csr < 0) csr = 0;
  if (step > 0 && csr > lastField) csr = lastField;
}

void MoveCursorTo(LogicState& lg, int32_t line) { lg.csrnr = line; }

// Each override passes the held context to the free function above.
void LogicPageOwner::PageRead(int32_t page) { AdoptRenderedPage(sim_, page); }
void LogicPageOwner::PageEntered(int32_t page) { StartCursorOfPage(sim_, page); }
void LogicPageOwner::PageKept(int32_t page) { KeepCursorOfPage(sim_, page); }
void LogicPageOwner::FieldsDeclared(int32_t lastField) { ClampCursorToFields(sim_, lastField); }
int32_t LogicPageOwner::Page() const { return sim_.logic.txtnr; }
int32_t LogicPageOwner::Cursor() const { return sim_.logic.csrnr; }
const uint8_t* LogicPageOwner::TextSlots() const { return sim_.logic.textSlots.data(); }

}  // namespace di1
