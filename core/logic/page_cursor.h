#pragma once
// The page number and the cursor: the logic owns them. The display code
// reports what it found (PageOwner); these are the logic's answers.

#include <cstdint>

#include "core/lcd/page_owner.h"
#include "core/logic/logic_context.h"

namespace di1 {

struct LogicState;
struct LogicContext;

// The page the renderer read from `txtnrw` is the page shown.
void AdoptRenderedPage(const LogicContext& ctx, int32_t page);

// A new page: the cursor the page remembered (the menu page per menu level,
// the main page), line 0 on other pages; the page-local words start at 0.
void StartCursorOfPage(const LogicContext& ctx, int32_t page);

// The page stays: remembers the cursor of the menu page (per menu level:
// main menu or submenus) and of the main page.
void KeepCursorOfPage(const LogicContext& ctx, int32_t page);

// Keeps the cursor on a declared field: 0..lastField, and not on field 0 of
// the first main-menu screen.
void ClampCursorToFields(const LogicContext& ctx, int32_t lastField);

// The cursor keys, and the knob on the menu page: the cursor moves `step`
// lines, stopping at line 0 going up and at `lastField` going down.
void MoveCursorBy(LogicState& lg, int32_t step, int32_t lastField);

// The long press of a cursor key: the cursor goes to `line`.
void MoveCursorTo(LogicState& lg, int32_t line);

// The operations above, for the display code: the logic as the owner of
// the page the display shows.
class LogicPageOwner final : public PageOwner {
 public:
  explicit LogicPageOwner(const LogicContext& ctx) : sim_(ctx) {}
  void PageRead(int32_t page) override;
  void PageEntered(int32_t page) override;
  void PageKept(int32_t page) override;
  void FieldsDeclared(int32_t lastField) override;
  int32_t Page() const override;
  int32_t Cursor() const override;
  const uint8_t* TextSlots() const override;

 private:
  LogicContext sim_;
};

}  // namespace di1
