#include "core/logic/logic_pass.h"

#include "core/simulator.h"

// Placeholder until the logic pass lands.
namespace di1 {
void LogicPass(Simulator& sim) { ++sim.logicPasses; }
int32_t ToVarioUnit(Simulator&, double v) { return static_cast<int32_t>(v); }
int32_t ToSpeedUnit(Simulator&, double v) { return static_cast<int32_t>(v); }
int32_t ToDistUnit(Simulator&, double v) { return static_cast<int32_t>(v); }
int32_t ToAltUnit(Simulator&, double v) { return static_cast<int32_t>(v); }
int32_t RelativeToHeading(const Simulator&, int32_t d) { return d; }
void PutTextSlot(Simulator&, std::string_view, int) {}
void PutWaypointName(Simulator&, int32_t, int, int) {}
void ClearStepCounters(Simulator&) {}
}  // namespace di1
