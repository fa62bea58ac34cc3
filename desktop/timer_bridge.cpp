/*
 * Keeps one QTimer per TimerId, and each tick calls TimerTick in the core through the bridge.
 * After every CoreBridge::synced, sync asks the follower what changed in the core's timer slots
 * and starts or stops the matching QTimers.
 */
#include "desktop/timer_bridge.h"

#include "core/panel/timer_actions.h"

namespace di1::desktop {

TimerBridge::TimerBridge(CoreBridge& bridge, QObject* parent) : QObject(parent), bridge_(bridge) {
  for (TimerId id : kAllTimers) {
    QTimer* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer%1").arg(Index(id) + 1));  // the instrument's numbering
    // Precise timers keep the ticks close to the interval the core asked for.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this,
            [this, id] { bridge_.call([id](Simulator& sim) { TimerTick(sim, id); }); });
    timers_[Index(id)] = timer;
  }
  connect(&bridge_, &CoreBridge::synced, this, &TimerBridge::sync);
}

void TimerBridge::sync() {
  const auto changes = FollowTimers(follower_, bridge_.sim().timers);
  for (TimerId id : kAllTimers) {
    const TimerChange& change = changes[Index(id)];
    // Start restarts a running timer with the new interval; any other command leaves the timer as
    // it is.
    if (change.command == TimerCommand::Start) timer(id).start(change.intervalMs);
    if (change.command == TimerCommand::Stop) timer(id).stop();
  }
}

}  // namespace di1::desktop
