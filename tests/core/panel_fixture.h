#pragma once
// A simulator started the way the program starts it, with a virtual clock,
// for the tests of the panel, the timers, navigation and knob editing.
//
// Data files: normally the build's own (DI1_BUILD_DIR). Tests that need
// pages with several lines whatever the demonstration firmware shows there
// take made-up files instead: a symbol table of the firmware labels the
// logic reads, each with 32 bytes of room, page scripts that only declare
// fields (12 lines on the menu page, 10 on the main page, 8 on every other
// page) and no help texts.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/panel/virtual_clock.h"
#include "core/simulator.h"
#include "tests/support/test_simulator.h"

namespace di1::test {

// The made-up symbol table, sorted as the loader expects; `namespIndex`
// moves the pilot name field (other labels keep their places).
std::vector<std::pair<std::string, int>> MadeUpSymbols(int namespIndex = -1);

enum class PanelData { Build, ManyLines };

// The folder holding the build's data files or the made-up ones.
std::string PanelDataDir(PanelData data = PanelData::Build);

struct Panel {
  Recorded rec;
  std::unique_ptr<Simulator> sim;
  VirtualClock clock;

  // Starts the simulator from PanelDataDir(data) (StartSimulator, clock synced).
  explicit Panel(PanelData data = PanelData::Build);
  // Start-up plus the first complete redraw (1000 ms of virtual time).
  static std::unique_ptr<Panel> Running(PanelData data = PanelData::Build);

  void Wait(int64_t ms) { Advance(clock, *sim, ms); }
  // Stops the heading and wind timers, so only delayed actions tick.
  void StopFlightTimers();
  // Shows page `page` as if it had been chosen from the main page (not from
  // the menu), with the cursor on `line`.
  void ShowPage(int32_t page, int32_t line);
  // Opens the main menu from the main page and selects a screen and line.
  void ShowMenu(int32_t menues0, int32_t menues1, int32_t menues2, int32_t line);
};

// What a key did, seen from the main page with the cursor on line 5 and the
// knob aimed at a word holding 30: the keyboard tests of the key codes and of
// the key names share it.
struct KeyEffect {
  int32_t txtnr = 0;
  int32_t csrnr = 5;
  int32_t value = 30;
  bool help = false;
};

template <typename Press>
KeyEffect OnMainPage(Press press) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  sim.logic.csrnr = 5;
  sim.cursor.lastFieldIndex = 9;
  sim.cursor.editIndex = LabelIndex(sim, Var::zeitkvw);
  sim.cursor.editLow = 0;
  sim.cursor.editHigh = 100;
  press(sim);
  return {sim.logic.txtnr, sim.logic.csrnr, GetWord(sim, Var::zeitkvw), sim.help.visible};
}

}  // namespace di1::test
