#pragma once
// Every call from a window into the simulator goes through the bridge. After
// each call it announces `synced`, and every view that shows core state (the
// display area, the status label, the help window, the timers) takes over
// what the core changed.

#include <QObject>
#include <functional>

#include "core/simulator.h"

namespace di1::desktop {

class CoreBridge : public QObject {
  Q_OBJECT
 public:
  explicit CoreBridge(Simulator& sim, QObject* parent = nullptr);

  Simulator& sim() { return sim_; }

  // Runs one core operation, then lets every view follow. A FatalError from
  // the core (only when the fatal message returned, as in tests) passes
  // through without a sync.
  void call(const std::function<void(Simulator&)>& operation);

  // Lets every view follow the core's state without calling it.
  void sync() { emit synced(); }

 signals:
  void synced();

 private:
  Simulator& sim_;
};

}  // namespace di1::desktop
