#pragma once
// The panel's three timers as QTimers that follow the core's timer state.
// After every call into the core each QTimer is started, stopped or
// restarted so that it matches its slot: running while the slot is enabled,
// with the slot's interval, and started afresh whenever the slot's
// generation changed (the core restarted it). Ticks go back into the core as
// Timer1_Timer, Timer2_Timer and Timer3_Timer.

#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>

#include "core/clock/timers.h"
#include "desktop/core_bridge.h"

namespace di1::desktop {

class TimerBridge : public QObject {
  Q_OBJECT
 public:
  explicit TimerBridge(CoreBridge& bridge, QObject* parent = nullptr);

  // Timer 1, 2 or 3.
  QTimer& timer(int number) { return *timers_.at(number - 1); }

  // Brings the QTimers in line with the core's slots.
  void sync();

 private:
  void follow(int index, const TimerSlot& slot);
  void tick(int index);

  CoreBridge& bridge_;
  std::array<QTimer*, 3> timers_{};
  std::array<uint32_t, 3> runningGeneration_{};
};

}  // namespace di1::desktop
