#include "desktop/timer_bridge.h"

#include <algorithm>

#include "core/panel/timer_actions.h"

namespace di1::desktop {

TimerBridge::TimerBridge(CoreBridge& bridge, QObject* parent) : QObject(parent), bridge_(bridge) {
  for (int i = 0; i < 3; ++i) {
    timers_[i] = new QTimer(this);
    timers_[i]->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
    timers_[i]->setTimerType(Qt::PreciseTimer);
    connect(timers_[i], &QTimer::timeout, this, [this, i] { tick(i); });
  }
  connect(&bridge_, &CoreBridge::synced, this, &TimerBridge::sync);
}

void TimerBridge::sync() {
  const Timers& t = bridge_.sim().timers;
  follow(0, t.timer1);
  follow(1, t.timer2);
  follow(2, t.timer3);
}

void TimerBridge::follow(int index, const TimerSlot& slot) {
  QTimer& timer = *timers_[index];
  if (!slot.enabled) {
    if (timer.isActive()) timer.stop();
    return;
  }
  // A zero interval would make QTimer fire on every pass of the event loop.
  const int interval = std::max(1, slot.intervalMs);
  if (!timer.isActive() || slot.generation != runningGeneration_[index] || timer.interval() != interval) {
    timer.start(interval);
    runningGeneration_[index] = slot.generation;
  }
}

void TimerBridge::tick(int index) {
  switch (index) {
    case 0: bridge_.call(Timer1_Timer); break;
    case 1: bridge_.call(Timer2_Timer); break;
    default: bridge_.call(Timer3_Timer); break;
  }
}

}  // namespace di1::desktop
