#pragma once

namespace di1 {

struct LogicContext;

// Writes the initial device settings and logic state (run by InitPanel).
void WriteInitialSettings(const LogicContext& ctx);

}  // namespace di1
