// The keys of the display area reach the core by the panel's key names; the
// focus returns to the display area after every push button and every key,
// but not after an option button; a long press of UP or DN works through the
// mouse press, and its flag through the release.

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "desktop/key_map.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

// Each slot builds its own app. Slots that call REQUIRE_DATA_FILES start the instrument and are
// skipped without the data files; the others only show an app that was never started.
class KeyboardFocusTest : public QObject {
  Q_OBJECT
 private slots:
  void keysMapToKeyNames_data();
  void keysMapToKeyNames();
  void helpKeyReachesTheCore();
  void autoRepeatActsAsMoreClicks();
  void focusReturnsAfterEveryPushButton_data();
  void focusReturnsAfterEveryPushButton();
  void optionButtonsLeaveTheFocus();
  void longPressThroughPressAndRelease();
  void longPressReleasedOutsideKeepsItsFlag();
  void pressOutsideTheMainPageStartsNoLongPress();
};

// Rows pair a Qt key and its modifiers with the expected panel key name. Shift, Ctrl and Alt leave
// the name unchanged, and an empty name means the key has no panel key.
void KeyboardFocusTest::keysMapToKeyNames_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("name");
  // Modifiers are stored as int and converted back with Qt::KeyboardModifiers in
  // keysMapToKeyNames.
  const int none = Qt::NoModifier;
  const int keypad = Qt::KeypadModifier;
  QTest::newRow("Return") << int(Qt::Key_Return) << none << QString("Enter");
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << QString("Enter");
  QTest::newRow("E") << int(Qt::Key_E) << none << QString("E");
  QTest::newRow("shift E") << int(Qt::Key_E) << int(Qt::ShiftModifier) << QString("E");
  QTest::newRow("Escape") << int(Qt::Key_Escape) << none << QString("Escape");
  QTest::newRow("M") << int(Qt::Key_M) << none << QString("M");
  QTest::newRow("ctrl M") << int(Qt::Key_M) << int(Qt::ControlModifier) << QString("M");
  QTest::newRow("Left") << int(Qt::Key_Left) << none << QString("ArrowLeft");
  QTest::newRow("Up") << int(Qt::Key_Up) << none << QString("ArrowUp");
  QTest::newRow("Right") << int(Qt::Key_Right) << none << QString("ArrowRight");
  QTest::newRow("Down") << int(Qt::Key_Down) << none << QString("ArrowDown");
  QTest::newRow("alt Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << QString("ArrowDown");
  QTest::newRow("H") << int(Qt::Key_H) << none << QString("H");
  QTest::newRow("V") << int(Qt::Key_V) << none << QString("V");
  // Plus from the keypad, the main row, the shifted main row and Key_Equal all give "+".
  QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << QString("+");
  QTest::newRow("main plus") << int(Qt::Key_Plus) << none << QString("+");
  QTest::newRow("main plus, shifted") << int(Qt::Key_Plus) << int(Qt::ShiftModifier) << QString("+");
  QTest::newRow("main equals-plus key") << int(Qt::Key_Equal) << none << QString("+");
  QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << QString("-");
  QTest::newRow("main minus") << int(Qt::Key_Minus) << none << QString("-");
  // Shifted minus arrives as Key_Underscore, yet it must still map to "-".
  QTest::newRow("main minus, shifted") << int(Qt::Key_Underscore) << int(Qt::ShiftModifier) << QString("-");
  QTest::newRow("F1") << int(Qt::Key_F1) << none << QString("F1");
  QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << QString("PageUp");
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << QString("PageDown");
  QTest::newRow("Tab has no panel key") << int(Qt::Key_Tab) << none << QString("");
  QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString("");
}

void KeyboardFocusTest::keysMapToKeyNames() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, name);
  QCOMPARE(PanelKeyName(key, Qt::KeyboardModifiers(modifiers)), name);
}

// H toggles the core's help flag, and the help window follows it. The second press carries Shift
// to check that the modifier does not stop the toggle.
void KeyboardFocusTest::helpKeyReachesTheCore() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  DisplayWidget& area = app->mainWindow().display();
  area.setFocus();
  QTest::keyClick(&area, Qt::Key_H);
  QVERIFY(app->sim().help.visible);
  QVERIFY(app->helpWindow().isVisible());
  QVERIFY(area.hasFocus());
  QTest::keyClick(&area, Qt::Key_H, Qt::ShiftModifier);
  QVERIFY(!app->sim().help.visible);
  QVERIFY(!app->helpWindow().isVisible());
}

// A press is sent with no release, so the help window opens. An auto-repeated press of the same
// key must toggle it again and close it, as a second click would.
void KeyboardFocusTest::autoRepeatActsAsMoreClicks() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  DisplayWidget& area = app->mainWindow().display();
  area.setFocus();
  QTest::sendKeyEvent(QTest::KeyAction::Press, &area, Qt::Key_H, 'h', Qt::NoModifier);
  QVERIFY(app->helpWindow().isVisible());
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, QStringLiteral("h"), /*autorep=*/true);
  QApplication::sendEvent(&area, &repeat);
  QVERIFY(!app->helpWindow().isVisible());
}

// Twelve push buttons of the client area, listed by object name.
void KeyboardFocusTest::focusReturnsAfterEveryPushButton_data() {
  QTest::addColumn<QString>("button");
  for (const char* name : {"TasterHelp", "TasterUp", "TasterDn", "TasterMenu", "TasterEnter", "TasterPwrOn",
                           "TasterF1", "TasterVol", "KnopfDec", "KnopfInc", "KnopfDec10", "KnopfInc10"})
    QTest::newRow(name) << name;
}

void KeyboardFocusTest::focusReturnsAfterEveryPushButton() {
  REQUIRE_DATA_FILES();
  QFETCH(QString, button);
  Messages messages;
  auto app = StartApp(messages);
  auto* pushButton = app->mainWindow().client().findChild<QPushButton*>(button);
  QVERIFY(pushButton);
  pushButton->setFocus();  // as a press would leave it
  QTest::mouseClick(pushButton, Qt::LeftButton);
  QVERIFY(app->mainWindow().display().hasFocus());
  // The click must also leave no fatal message from the running core.
  QVERIFY(messages.fatals.empty());
}

// Unlike push buttons, a clicked option button keeps the focus. The display area must not take it
// back after any of the four clicks.
void KeyboardFocusTest::optionButtonsLeaveTheFocus() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QWidget& client = app->mainWindow().client();
  for (const char* name : {"Option4", "Option6", "Option3", "Option5"}) {
    auto* option = Child<QRadioButton>(client, name);
    QTest::mouseClick(option, Qt::LeftButton);
    QVERIFY2(option->isChecked(), name);
    QVERIFY2(!app->mainWindow().display().hasFocus(), name);
  }
  // After these four clicks, the core's varioMode and straightFlight are both expected to be 0.
  QCOMPARE(app->sim().logic.varioMode, 0);
  QCOMPARE(app->sim().logic.straightFlight, 0);
}

void KeyboardFocusTest::longPressThroughPressAndRelease() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);  // the first page: the main page, cursor on field 3
  auto* down = Child<QPushButton>(app->mainWindow().client(), "TasterDn");
  // Starting from 0 means a csrnr of 3 afterwards can only come from the long press.
  app->sim().logic.csrnr = 0;

  QTest::mousePress(down, Qt::LeftButton);
  // The press alone arms the Delayed timer for CsrMC with a 2000 ms interval.
  QCOMPARE(app->sim().timers.delayedAction, DelayedAction::CsrMC);
  QVERIFY(app->timers().timer(TimerId::Delayed).isActive());
  QCOMPARE(app->timers().timer(TimerId::Delayed).interval(), 2000);
  QVERIFY(!app->mainWindow().display().hasFocus());  // the press moves no focus

  // Firing the timer stands in for two seconds of holding. This sets the long-press flag and moves
  // the cursor to field 3.
  FireTimer(*app, TimerId::Delayed);  // held for two seconds
  QVERIFY(app->sim().panel.longPress);
  QCOMPARE(app->sim().logic.csrnr, 3);

  // The click that follows the long press clears the flag without moving the cursor again, and the
  // focus returns to the display area.
  QTest::mouseRelease(down, Qt::LeftButton);  // over the button: the click
  QVERIFY(!app->sim().panel.longPress);
  QCOMPARE(app->sim().logic.csrnr, 3);
  QVERIFY(app->mainWindow().display().hasFocus());
}

void KeyboardFocusTest::longPressReleasedOutsideKeepsItsFlag() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  auto* up = Child<QPushButton>(app->mainWindow().client(), "TasterUp");
  QTest::mousePress(up, Qt::LeftButton);
  FireTimer(*app, TimerId::Delayed);
  // Releasing 40 pixels above and left of the button produces no click, so nothing clears
  // longPress.
  QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(-40, -40));  // no click
  QVERIFY(app->sim().panel.longPress);

  DisplayWidget& area = app->mainWindow().display();
  area.setFocus();
  // The next key only clears the flag, so csrnr stays at 3.
  QTest::keyClick(&area, Qt::Key_Down);  // only clears the flag
  QVERIFY(!app->sim().panel.longPress);
  QCOMPARE(app->sim().logic.csrnr, 3);
}

void KeyboardFocusTest::pressOutsideTheMainPageStartsNoLongPress() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  DisplayWidget& area = app->mainWindow().display();
  // Escape leaves the main page, and the core's txtnr becomes -1.
  QTest::keyClick(&area, Qt::Key_Escape);  // the menu page
  QCOMPARE(app->sim().logic.txtnr, -1);
  QTest::mousePress(Child<QPushButton>(app->mainWindow().client(), "TasterDn"), Qt::LeftButton);
  // Off the main page, pressing DN must not arm the Delayed timer.
  QVERIFY(!app->timers().timer(TimerId::Delayed).isActive());
}

}  // namespace di1::desktop::test

// Creates the QApplication and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(di1::desktop::test::KeyboardFocusTest)
#include "keyboard_focus_test.moc"
