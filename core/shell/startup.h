#pragma once
// Start-up of the simulated instrument and the language switch, shared by
// every front end.

#include <cstdint>
#include <string>

namespace di1 {

struct Simulator;

// The main window's caption.
std::string MainWindowCaption(const Simulator& sim);

// Start-up as far as the core goes, in `language` (0 German, -1 English):
// version values, the panel initialisation (a missing data file ends the
// program here), and the "Start" action armed for 1000 ms (the main
// window's load). A start in English is the same start as one in German.
void StartSimulator(Simulator& sim, int16_t language = 0);

// The panel initialisation: loads the data files of the current language,
// seeds the waypoints, asks the front end for its panel texts, and writes
// the initial device settings and logic state.
void InitPanel(Simulator& sim);

// The language menu items: set the language, InitPanel, measure the wind
// afresh (2 s, of the direction selected), clear the display, and redraw
// everything 500 ms later.
void mnuDeutsch_Click(Simulator& sim);
void mnuEnglisch_Click(Simulator& sim);

// Closing the help window clears the help flag.
void HelpWindow_Unload(Simulator& sim);
// Closing the info window clears the display and redraws it 500 ms later.
void InfoWindow_Unload(Simulator& sim);

}  // namespace di1
