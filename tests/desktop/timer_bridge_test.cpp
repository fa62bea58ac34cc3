// The QTimers follow the core's timer slots after every call into the core:
// running while enabled, with the slot's interval, restarted when the core
// restarted the slot, stopped when it is disabled; their ticks reach the core.

#include <QRadioButton>
#include <QTest>

#include "core/panel/timer_actions.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class TimerBridgeTest : public QObject {
  Q_OBJECT
 private slots:
  void followsTheSlot_data();
  void followsTheSlot();
  void restartsOnANewGeneration();
  void keepsRunningWhenNothingChanged();
  void delayedActionsAndTheirTicks();
  void optionButtonsDriveTheHeadingAndWindTimers();
};

// Each timer gets two rows: enabled with an interval that differs per timer (701 + index, so the
// third timer gets 703), and disabled with 700, whose interval is not checked because a stopped
// timer's interval does not matter.
void TimerBridgeTest::followsTheSlot_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<int>("interval");
  for (TimerId id : kAllTimers) {
    const int index = static_cast<int>(Index(id));
    QTest::addRow("timer %d enabled", index + 1) << index << true << 701 + index;
    QTest::addRow("timer %d disabled", index + 1) << index << false << 700;
  }
}

void TimerBridgeTest::followsTheSlot() {
  QFETCH(int, index);
  QFETCH(bool, enabled);
  QFETCH(int, interval);
  // The row's index is cast back to the id, which relies on Index(id) being the enum's own value.
  const auto id = static_cast<TimerId>(index);
  Messages messages;
  auto app = MakeApp(messages);
  TimerSlot& slot = app->sim().timers[id];
  QTimer& timer = app->timers().timer(id);
  // The QTimers are named by a one-based number, so index 0 is "Timer1".
  QCOMPARE(timer.objectName(), QStringLiteral("Timer%1").arg(index + 1));
  // Running first, so that disabling has something to stop.
  slot.enabled = true;
  app->bridge().sync();
  QVERIFY(timer.isActive());

  slot.enabled = enabled;
  slot.intervalMs = interval;
  // Raising the generation marks the slot as changed, so that sync() applies the new state and
  // interval.
  ++slot.generation;
  app->bridge().sync();
  QCOMPARE(timer.isActive(), enabled);
  if (enabled) QCOMPARE(timer.interval(), interval);
}

void TimerBridgeTest::restartsOnANewGeneration() {
  Messages messages;
  auto app = MakeApp(messages);
  TimerSlot& slot = app->sim().timers[TimerId::Wind];
  slot = {true, 10000, 1};
  app->bridge().sync();
  QTest::qWait(300);
  // After 300 ms of a 10000 ms interval less than 9800 ms remain, which shows the timer has been
  // running since the first sync.
  QVERIFY(app->timers().timer(TimerId::Wind).remainingTime() < 9800);
  ++slot.generation;  // enabled again while it ran: the interval starts afresh
  app->bridge().sync();
  // More than 9800 ms remaining again means sync() restarted the timer instead of letting it
  // continue.
  QVERIFY(app->timers().timer(TimerId::Wind).remainingTime() > 9800);
}

void TimerBridgeTest::keepsRunningWhenNothingChanged() {
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().timers[TimerId::Heading] = {true, 10000, 4};
  app->bridge().sync();
  QTest::qWait(300);
  // The generation is unchanged, so sync() must not restart the timer, and the remaining time
  // keeps falling.
  app->bridge().sync();  // an event that left the heading timer alone
  QVERIFY(app->timers().timer(TimerId::Heading).remainingTime() < 9800);
}

void TimerBridgeTest::delayedActionsAndTheirTicks() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QTimer& delayed = app->timers().timer(TimerId::Delayed);
  QVERIFY(delayed.isActive());
  QCOMPARE(delayed.interval(), 1000);
  QCOMPARE(app->sim().timers.delayedAction, DelayedAction::Start);

  const uint64_t blits = app->sim().display.blitCount;
  // FireTimer delivers a tick to the core. The Start action draws the first page, which raises the
  // blit count, and the core then disables the slot.
  FireTimer(*app, TimerId::Delayed);
  QVERIFY(!delayed.isActive());                   // one shot: the core disabled it
  QVERIFY(app->sim().display.blitCount > blits);  // the first page was drawn

  // Code run through bridge().call is followed by a sync, so the QTimer takes up the new 500 ms
  // interval as soon as the call returns.
  app->bridge().call([](Simulator& sim) { StartDelayedAction(sim.timers, DelayedAction::Flag1w, 500); });
  QVERIFY(delayed.isActive());
  QCOMPARE(delayed.interval(), 500);
}

void TimerBridgeTest::optionButtonsDriveTheHeadingAndWindTimers() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QWidget& client = app->mainWindow().client();
  QTimer& heading = app->timers().timer(TimerId::Heading);
  QTimer& wind = app->timers().timer(TimerId::Wind);
  QVERIFY(heading.isActive());
  QVERIFY(wind.isActive());

  FireTimer(*app, TimerId::Wind);
  QVERIFY(!wind.isActive());  // one shot
  QCOMPARE(app->sim().logic.windType, 2);

  // Option6 stops the heading timer and starts the wind timer at 2000 ms; its tick then sets wind
  // type 1 and leaves the heading untouched.
  QTest::mouseClick(Child<QRadioButton>(client, "Option6"), Qt::LeftButton);
  QVERIFY(!heading.isActive());
  QVERIFY(wind.isActive());
  QCOMPARE(wind.interval(), 2000);
  // The heading is read as int16_t, the same type used for the later comparison.
  const int16_t headingBefore = static_cast<int16_t>(app->sim().logic.heading);
  FireTimer(*app, TimerId::Wind);
  QCOMPARE(app->sim().logic.windType, 1);
  QCOMPARE(app->sim().logic.heading, headingBefore);

  QTest::mouseClick(Child<QRadioButton>(client, "Option5"), Qt::LeftButton);
  QVERIFY(heading.isActive());
  FireTimer(*app, TimerId::Heading);
  // A heading tick adds 10 degrees and wraps at 360, so for example 355 becomes 5.
  QCOMPARE(app->sim().logic.heading, (headingBefore + 10) % 360);
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::TimerBridgeTest)
#include "timer_bridge_test.moc"
