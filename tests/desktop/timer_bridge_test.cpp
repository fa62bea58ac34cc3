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

TimerSlot& SlotOf(Simulator& sim, int number) {
  return number == 1 ? sim.timers.timer1 : number == 2 ? sim.timers.timer2 : sim.timers.timer3;
}

void TimerBridgeTest::followsTheSlot_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<int>("interval");
  for (int number = 1; number <= 3; ++number) {
    QTest::addRow("timer %d enabled", number) << number << true << 700 + number;
    QTest::addRow("timer %d disabled", number) << number << false << 700;
  }
}

void TimerBridgeTest::followsTheSlot() {
  QFETCH(int, number);
  QFETCH(bool, enabled);
  QFETCH(int, interval);
  Messages messages;
  auto app = MakeApp(messages);
  TimerSlot& slot = SlotOf(app->sim(), number);
  // Running first, so that disabling has something to stop.
  slot.enabled = true;
  app->bridge().sync();
  QVERIFY(app->timers().timer(number).isActive());

  slot.enabled = enabled;
  slot.intervalMs = interval;
  ++slot.generation;
  app->bridge().sync();
  QCOMPARE(app->timers().timer(number).isActive(), enabled);
  if (enabled) QCOMPARE(app->timers().timer(number).interval(), interval);
}

void TimerBridgeTest::restartsOnANewGeneration() {
  Messages messages;
  auto app = MakeApp(messages);
  TimerSlot& slot = app->sim().timers.timer3;
  slot = {true, 10000, "Kreisflug", 1};
  app->bridge().sync();
  QTest::qWait(300);
  QVERIFY(app->timers().timer(3).remainingTime() < 9800);
  ++slot.generation;  // enabled again while it ran: the interval starts afresh
  app->bridge().sync();
  QVERIFY(app->timers().timer(3).remainingTime() > 9800);
}

void TimerBridgeTest::keepsRunningWhenNothingChanged() {
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().timers.timer2 = {true, 10000, "", 4};
  app->bridge().sync();
  QTest::qWait(300);
  app->bridge().sync();  // an event that left the heading timer alone
  QVERIFY(app->timers().timer(2).remainingTime() < 9800);
}

void TimerBridgeTest::delayedActionsAndTheirTicks() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QTimer& timer1 = app->timers().timer(1);
  QVERIFY(timer1.isActive());
  QCOMPARE(timer1.interval(), 1000);
  QCOMPARE(app->sim().timers.timer1.tag, std::string("Start"));

  const uint64_t blits = app->sim().display.blitCount;
  FireTimer(*app, 1);
  QVERIFY(!timer1.isActive());  // one shot: the core disabled it
  QVERIFY(app->sim().display.blitCount > blits);  // the first page was drawn

  app->bridge().call([](Simulator& sim) { StartDelayedAction(sim, "flag1w", 500); });
  QVERIFY(timer1.isActive());
  QCOMPARE(timer1.interval(), 500);
}

void TimerBridgeTest::optionButtonsDriveTheHeadingAndWindTimers() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QWidget& client = app->mainWindow().client();
  QTimer& heading = app->timers().timer(2);
  QTimer& wind = app->timers().timer(3);
  QVERIFY(heading.isActive());
  QVERIFY(wind.isActive());

  FireTimer(*app, 3);
  QVERIFY(!wind.isActive());  // one shot
  QCOMPARE(app->sim().logic.windType, 2);

  QTest::mouseClick(Child<QRadioButton>(client, "Option6"), Qt::LeftButton);
  QVERIFY(!heading.isActive());
  QVERIFY(wind.isActive());
  QCOMPARE(wind.interval(), 2000);
  const int16_t headingBefore = static_cast<int16_t>(app->sim().logic.heading);
  FireTimer(*app, 3);
  QCOMPARE(app->sim().logic.windType, 1);
  QCOMPARE(app->sim().logic.heading, headingBefore);

  QTest::mouseClick(Child<QRadioButton>(client, "Option5"), Qt::LeftButton);
  QVERIFY(heading.isActive());
  FireTimer(*app, 2);
  QCOMPARE(app->sim().logic.heading, (headingBefore + 10) % 360);
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::TimerBridgeTest)
#include "timer_bridge_test.moc"
