#pragma once
// The page number and the cursor belong to the instrument logic. The renderer
// and the field cursor only tell it what they found, through these
// operations, which MakeSimulator fills with the logic's own
// (core/logic/page_cursor.h). So the display code writes no logic state and
// does not depend on the logic's headers.

#include <cstdint>

namespace di1 {

struct Simulator;

struct PageOwner {
  // Every render: the page number `txtnrw` holds.
  void (*pageRead)(Simulator&, int32_t page) = nullptr;
  // A page comes on, before its script runs.
  void (*pageEntered)(Simulator&, int32_t page) = nullptr;
  // The same page is drawn again.
  void (*pageKept)(Simulator&, int32_t page) = nullptr;
  // The page's script has declared its fields; `lastField` is the last one.
  void (*fieldsDeclared)(Simulator&, int32_t lastField) = nullptr;
};

}  // namespace di1
