#pragma once
// The page number, the cursor and the text slots belong to the instrument
// logic. The renderer and the field cursor read them and tell the logic what
// they found only through this interface, which the logic implements
// (LogicPageOwner, core/logic/page_cursor.h) and core/simulator.cpp hands to
// the display code. So the display code neither reads nor writes the logic's
// state itself and does not depend on the logic's headers.

#include <cstdint>

namespace di1 {

class PageOwner {
 public:
  // Every render: the page number `txtnrw` holds.
  virtual void PageRead(int32_t page) = 0;
  // A page comes on, before its script runs.
  virtual void PageEntered(int32_t page) = 0;
  // The same page is drawn again.
  virtual void PageKept(int32_t page) = 0;
  // The page's script has declared its fields; `lastField` is the last one.
  virtual void FieldsDeclared(int32_t lastField) = 0;

  // The page on show (`txtnr`), the selected field (`csrnr`) and the text
  // slots the page scripts show.
  virtual int32_t Page() const = 0;
  virtual int32_t Cursor() const = 0;
  virtual const uint8_t* TextSlots() const = 0;

 protected:
  ~PageOwner() = default;
};

}  // namespace di1
