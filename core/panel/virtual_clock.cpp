#include "core/panel/virtual_clock.h"

#include "core/simulator.h"

// Placeholder until the timers land.
namespace di1 {
void SyncTimers(VirtualClock&, const Simulator&) {}
void Advance(VirtualClock& clock, Simulator&, int64_t ms) { clock.nowMs += ms; }
}  // namespace di1
