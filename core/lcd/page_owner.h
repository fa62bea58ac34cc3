#pragma once
// The page number, the cursor and the text slots belong to the instrument
// logic. The renderer and the field cursor read them and tell the logic what
// they found only through these operations, which MakeSimulator fills with
// the logic's own (core/logic/page_cursor.h). So the display code neither
// reads nor writes the logic's state itself and does not depend on the
// logic's headers.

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

  // The page on show (`txtnr`), the selected field (`csrnr`) and the text
  // slots the page scripts show.
  int32_t (*page)(const Simulator&) = nullptr;
  int32_t (*cursor)(const Simulator&) = nullptr;
  const uint8_t* (*textSlots)(const Simulator&) = nullptr;
};

}  // namespace di1
