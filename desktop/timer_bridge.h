#pragma once
// The panel's three timers as QTimers that follow the core's timer slots by
// the core's one rule (core/clock/timer_follower.h): after every call into
// the core each QTimer is started afresh, stopped or left alone as the
// follower says. Ticks go back into the core through TimerTick.

#include <QObject>
#include <QTimer>
#include <array>

#include "core/clock/timer_follower.h"
#include "desktop/core_bridge.h"

namespace di1::desktop {

class TimerBridge : public QObject {
  Q_OBJECT
 public:
  explicit TimerBridge(CoreBridge& bridge, QObject* parent = nullptr);

  QTimer& timer(TimerId id) { return *timers_[Index(id)]; }

  // Brings the QTimers in line with the core's slots.
  void sync();

 private:
  CoreBridge& bridge_;
  std::array<QTimer*, kTimerCount> timers_{};
  TimerFollower follower_;
};

}  // namespace di1::desktop
