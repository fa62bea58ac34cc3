#pragma once
// The simulator: one object that owns every piece of the instrument's state.
// Each subsystem keeps its state in a plain struct here; the operations are
// free functions over the parts they need, and core/simulator.cpp builds
// those parts (LogicContext, ScreenOf, DataFileContext, ...) from the
// simulator. A test starts from a fresh instance (allocate it on the heap:
// the tables are large).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/clock/timers.h"
#include "core/device/device_memory.h"
#include "core/help/help_text.h"
#include "core/host.h"
#include "core/lcd/display.h"
#include "core/lcd/render_state.h"
#include "core/lcd/screen_context.h"
#include "core/logic/logic_context.h"
#include "core/logic/logic_state.h"
#include "core/logic/page_cursor.h"
#include "core/logic/route_table.h"
#include "core/logic/waypoint_db.h"
#include "core/panel/panel_state.h"

namespace di1 {

struct Simulator {
  Host host;
  std::string dataDir = ".";  // folder holding ZEraza.da1 and ZEraza.da2
  std::string versionText = "01";
  std::string versionDate = "13.11.2004";
  int16_t language = 0;  // 0 German, -1 English
  DeviceMemory mem;
  Display display;
  RenderState render;
  FieldCursorState cursor;
  HelpState help;
  LogicState logic;
  WaypointDb waypoints;
  RouteTable routes;
  Timers timers;
  PanelState panel;
  uint64_t logicPasses = 0;  // how many logic passes have run
  // Keep the results of a page-script run or a help text build while nothing
  // it read has changed. Off, every redraw runs both in full (the results
  // are the same; tests compare the two).
  bool reuseUnchangedRuns = true;
};

std::unique_ptr<Simulator> MakeSimulator(Host host = {});

// Accessors of the catalogued firmware variables on the simulator's device
// memory image (inline: the logic pass makes hundreds of them an event).
inline int32_t GetWord(Simulator& sim, Var v) { return GetWord(sim.mem, sim.host, v); }
inline void SetWord(Simulator& sim, Var v, int32_t value) { SetWord(sim.mem, sim.host, v, value); }
inline int32_t GetByte(Simulator& sim, Var v) { return GetByte(sim.mem, sim.host, v); }
inline void SetByte(Simulator& sim, Var v, int32_t value) { SetByte(sim.mem, sim.host, v, value); }
// RAM index of a variable (also sets mem.lastLabelAddress).
int32_t LabelIndex(Simulator& sim, Var v);

// The same by label text, for labels that come from outside the code (the
// runner's commands, the RAM map).
int32_t GetWordByName(Simulator& sim, std::string_view label);
void SetWordByName(Simulator& sim, std::string_view label, int32_t value);
int32_t GetByteByName(Simulator& sim, std::string_view label);
int32_t LabelIndexByName(Simulator& sim, std::string_view label);

// The display code's view of the simulator for one call, with the logic as
// the owner of the page: Render(ScreenOf(sim)). Converts to the
// ScreenContext the display code's operations take.
class ScreenOf {
 public:
  explicit ScreenOf(Simulator& sim);
  operator const ScreenContext&() const { return screen_; }

 private:
  LogicPageOwner owner_;
  ScreenContext screen_;
};

// The display steps of the redraw cycle (core/lcd/renderer.h,
// core/lcd/field_cursor.h) on the simulator.
void Render(Simulator& sim);
void UpdateFieldCursor(Simulator& sim);

// The help text of the page on show and the selected field
// (core/help/help_text.h).
void BuildHelpText(Simulator& sim);

// The redraw cycle that ends every event: two identical halves of logic
// pass, render, field cursor and help text.
void Redraw(Simulator& sim);

}  // namespace di1
