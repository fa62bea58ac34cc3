/*
 * Runs each operation on the held simulator, then emits synced so connected views refresh.
 */
#include "desktop/core_bridge.h"

namespace di1::desktop {

CoreBridge::CoreBridge(Simulator& sim, QObject* parent) : QObject(parent), sim_(sim) {}

void CoreBridge::call(const std::function<void(Simulator&)>& operation) {
  operation(sim_);
  emit synced();
}

}  // namespace di1::desktop
