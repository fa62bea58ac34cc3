#pragma once
// What the instrument logic works on: its own state, routes and waypoint
// database, the device memory its firmware variables live in, the timers it
// starts, and the few parts of the display side it asks or tells through
// their owners' operations. core/simulator.cpp builds it from the simulator,
// so a caller that holds the simulator passes it as it is. It holds
// references only: passing it on copies nothing of the state.

#include <cstdint>

#include "core/clock/timers.h"
#include "core/device/device_memory.h"
#include "core/host.h"
#include "core/lcd/render_state.h"
#include "core/logic/logic_state.h"
#include "core/logic/route_table.h"
#include "core/logic/waypoint_db.h"

namespace di1 {

struct Simulator;

struct LogicContext {
  LogicContext(Simulator& sim);  // not explicit: a simulator converts
  DeviceMemory& mem;
  const Host& host;
  LogicState& logic;
  RouteTable& routes;
  const WaypointDb& waypoints;
  Timers& timers;
  // The renderer's state, for RestartPage and the page the last render
  // showed (previousPage); nothing else of it is written.
  RenderState& render;
  const FieldCursorState& cursor;  // the knob's edit target
  int16_t language;                // 0 German, -1 English
  bool reuseUnchangedRuns;         // keep leg distances while their records stay
  uint64_t& logicPasses;
};

// The logic's state for the operations that only look (a route entry, a
// waypoint's fields, a distance): nothing in it can be written.
struct LogicView {
  LogicView(const Simulator& sim);  // not explicit: a simulator converts
  LogicView(const LogicContext& ctx) : logic(ctx.logic), routes(ctx.routes), waypoints(ctx.waypoints) {}
  const LogicState& logic;
  const RouteTable& routes;
  const WaypointDb& waypoints;
};

// The accessors of the catalogued firmware variables (device_memory.h) on
// the logic's device memory.
inline int32_t GetWord(const LogicContext& ctx, Var v) { return GetWord(ctx.mem, ctx.host, v); }
inline void SetWord(const LogicContext& ctx, Var v, int32_t value) { SetWord(ctx.mem, ctx.host, v, value); }
inline int32_t GetByte(const LogicContext& ctx, Var v) { return GetByte(ctx.mem, ctx.host, v); }
inline void SetByte(const LogicContext& ctx, Var v, int32_t value) { SetByte(ctx.mem, ctx.host, v, value); }
// RAM index of a variable (also sets mem.lastLabelAddress).
inline int32_t LabelIndex(const LogicContext& ctx, Var v) { return FindVar(ctx.mem, ctx.host, v); }

}  // namespace di1
