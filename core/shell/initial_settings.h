#pragma once

namespace di1 {

struct Simulator;

// Writes the initial device settings and logic state (run by InitPanel).
void WriteInitialSettings(Simulator& sim);

}  // namespace di1
