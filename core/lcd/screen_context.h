#pragma once
// What the display code works on: its own state (screen buffer and field
// tables, field cursor, display area), the device memory it reads the page
// scripts and values from, and the logic's page, cursor and text slots
// through PageOwner, which it can ask and tell but not write.
// core/simulator.cpp builds it for each call (ScreenOf).

#include "core/device/device_memory.h"
#include "core/host.h"
#include "core/lcd/display.h"
#include "core/lcd/page_owner.h"
#include "core/lcd/render_state.h"

namespace di1 {

struct ScreenContext {
  DeviceMemory& mem;  // ROM image A, the RAM the scripts show, the label accessors
  const Host& host;
  RenderState& render;
  FieldCursorState& cursor;
  Display& display;
  PageOwner& owner;
  // Keep a script run or a status text while nothing it was made from
  // changed (Simulator::reuseUnchangedRuns).
  bool reuseUnchangedRuns;
};

}  // namespace di1
