// The help window follows the core's help flag and opens beside the main
// window; the info window is modal, centred, and closing it blanks the
// display until the delayed redraw; the picture window shows one frame per
// option, opens once, and its close box lets the menu open it again; closing
// the main window closes every other window.

#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

// Tests the help, info, picture, learn and converter windows that accompany the main window, each
// slot on a fresh app. The help window is driven through the TasterHelp button, which toggles the
// core's help flag. bridge().sync() carries the flag and text from sim() into the help window.
// Info and picture are opened by their menu actions, and their positions are compared with the
// main window's place or the screen centre. Closing the main window must hide every companion
// window opened before it.
class CompanionWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void helpButtonTogglesTheWindowBesideTheMainWindow();
  void helpWindowReturnsToItsPlaceOnEveryOpening();
  void helpCloseBoxClearsTheFlag();
  void helpTextFollowsTheCore();
  void unchangedHelpTextKeepsTheReadersPlace();
  void infoTextInTheCurrentLanguage_data();
  void infoTextInTheCurrentLanguage();
  void infoWindowIsModalAndCentredOnEveryOpening();
  void closingInfoBlanksTheDisplayUntilTheDelayedRedraw();
  void escapeClosesTheInfoWindow();
  void pictureOptionShowsItsFrameOnly_data();
  void pictureOptionShowsItsFrameOnly();
  void pictureFramesOutlineTheirParts();
  void pictureMenuOpensOnce();
  void pictureCloseBoxLetsTheMenuOpenItAgain();
  void closingTheMainWindowClosesTheOthers();
};

namespace {

// The help window's expected place, offset from the main window's position, so moving the main
// window moves it: main at (400,200) gives (159,267).
QPoint BesideMain(DesktopApp& app) { return app.mainWindow().pos() + QPoint(-241, 67); }

// A real mouse click, so the press takes the same path as a user's click on the panel.
void ClickHelpButton(DesktopApp& app) {
  QTest::mouseClick(Child<QPushButton>(app.mainWindow().client(), "TasterHelp"), Qt::LeftButton);
}

}  // namespace

// Each press flips both the core's help flag and the window, and keyboard focus stays on the
// display after opening and after closing.
void CompanionWindowsTest::helpButtonTogglesTheWindowBesideTheMainWindow() {
  Messages messages;
  auto app = MakeApp(messages);
  app->mainWindow().move(400, 200);
  ShowMainWindow(*app);
  HelpWindow& help = app->helpWindow();
  QVERIFY(!help.isVisible());

  ClickHelpButton(*app);
  QVERIFY(app->sim().help.visible);
  QVERIFY(help.isVisible());
  QCOMPARE(help.pos(), BesideMain(*app));
  QVERIFY(app->mainWindow().display().hasFocus());

  ClickHelpButton(*app);
  QVERIFY(!app->sim().help.visible);
  QVERIFY(!help.isVisible());
  QVERIFY(app->mainWindow().display().hasFocus());
}

void CompanionWindowsTest::helpWindowReturnsToItsPlaceOnEveryOpening() {
  Messages messages;
  auto app = MakeApp(messages);
  app->mainWindow().move(500, 100);
  ShowMainWindow(*app);
  ClickHelpButton(*app);
  app->helpWindow().move(10, 10);  // the user dragged it away
  ClickHelpButton(*app);
  app->mainWindow().move(520, 140);
  // Three presses: open, close after the drag, open again after the main window moved. The window
  // must sit at (520,140) + (-241,67) = (279,207), not where it was dragged.
  ClickHelpButton(*app);
  QCOMPARE(app->helpWindow().pos(), BesideMain(*app));
}

void CompanionWindowsTest::helpCloseBoxClearsTheFlag() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  ClickHelpButton(*app);
  // The close box must clear sim().help.visible too; otherwise the next press would toggle the
  // flag off and the window would stay shut.
  QVERIFY(app->helpWindow().close());
  QVERIFY(!app->sim().help.visible);
  QVERIFY(!app->helpWindow().isVisible());
  ClickHelpButton(*app);  // one press opens it again
  QVERIFY(app->helpWindow().isVisible());
}

void CompanionWindowsTest::helpTextFollowsTheCore() {
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().help.text = "QNH\r\nEinstellen\r\n\r\nmit Knopf";
  app->bridge().sync();  // also while the window is hidden
  // CR LF pairs from the core become single newlines, and the empty line between them is kept.
  QCOMPARE(app->helpWindow().textArea().toPlainText(), QString("QNH\nEinstellen\n\nmit Knopf"));
  app->sim().help.text = "Höhe";
  app->bridge().sync();
  QCOMPARE(app->helpWindow().textArea().toPlainText(), QString("Höhe"));
}

// A sync with unchanged help text must keep the scroll position; only a changed text returns the
// view to the top.
void CompanionWindowsTest::unchangedHelpTextKeepsTheReadersPlace() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  std::string longText;
  for (int line = 0; line < 60; ++line) longText += "Zeile " + std::to_string(line) + "\r\n";
  app->sim().help.text = longText;
  app->sim().help.visible = true;
  app->bridge().sync();
  QScrollBar* bar = app->helpWindow().textArea().verticalScrollBar();
  QVERIFY(bar->maximum() > 0);
  QCOMPARE(bar->value(), 0);

  bar->setValue(bar->maximum() / 2);
  app->bridge().sync();  // a heading tick: same page, same field
  QCOMPARE(bar->value(), bar->maximum() / 2);

  // Prepending a line makes the text differ, so this sync scrolls back to 0.
  app->sim().help.text = "Neu\r\n" + longText;
  app->bridge().sync();
  QCOMPARE(bar->value(), 0);
}

void CompanionWindowsTest::infoTextInTheCurrentLanguage_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("tutorial");
  // The language value is 0 for German and -1 for English, written into sim().language before the
  // menu opens the window.
  QTest::newRow("German") << 0 << "DI1-Simulator:\n\nDer Simulator dient"
                          << "Der Menüpunkt 'Lernen' liefert weitere Hilfen";
  QTest::newRow("English") << -1 << "DI1 Simulator:\n\nThe simulator is made"
                           << "Menu 'Learn' gives more information";
}

void CompanionWindowsTest::infoTextInTheCurrentLanguage() {
  QFETCH(int, language);
  QFETCH(QString, heading);
  QFETCH(QString, tutorial);
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().language = static_cast<int16_t>(language);
  app->mainWindow().findChild<QAction*>("mnuInfo")->trigger();
  const QString text = app->infoWindow().textArea().toPlainText();
  QVERIFY(text.startsWith(heading));
  QVERIFY(text.contains(tutorial));
  // Three line breaks before the two closing lines, one empty line between them.
  const QStringList tail = text.split("\n\n\n").last().split("\n\n");
  QCOMPARE(tail.size(), 2);
  // No CR may remain in the shown text.
  QVERIFY(!text.contains('\r'));
}

void CompanionWindowsTest::infoWindowIsModalAndCentredOnEveryOpening() {
  Messages messages;
  auto app = MakeApp(messages);
  InfoWindow& info = app->infoWindow();
  app->mainWindow().findChild<QAction*>("mnuInfo")->trigger();
  // Expected position: the frame centred on the screen using integer halves of the spare space. A
  // 1920-wide screen and a 600-wide frame give x = 660.
  const QRect screen = info.screen()->geometry();
  const QPoint centred(screen.x() + (screen.width() - info.frameGeometry().width()) / 2,
                       screen.y() + (screen.height() - info.frameGeometry().height()) / 2);
  QVERIFY(info.isVisible());
  QVERIFY(info.isModal());
  QCOMPARE(info.pos(), centred);
  // Moving and hiding, then reopening, must centre the window again rather than keep the moved
  // place.
  info.move(3, 4);
  info.hide();
  app->mainWindow().findChild<QAction*>("mnuInfo")->trigger();
  QCOMPARE(info.pos(), centred);
}

void CompanionWindowsTest::closingInfoBlanksTheDisplayUntilTheDelayedRedraw() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  const Display& d = app->sim().display;
  // Blank means every byte of the core's display bitmap is zero.
  auto blank = [&d] { return std::all_of(d.bits.begin(), d.bits.end(), [](uint8_t b) { return b == 0; }); };
  QVERIFY(!blank());

  app->mainWindow().findChild<QAction*>("mnuInfo")->trigger();
  // Closing info clears the bitmap at once and arms the delayed timer with 500 ms.
  QVERIFY(app->infoWindow().close());
  QVERIFY(blank());
  QVERIFY(app->timers().timer(TimerId::Delayed).isActive());
  QCOMPARE(app->timers().timer(TimerId::Delayed).interval(), 500);

  FireTimer(*app, TimerId::Delayed);  // the whole page again, though nothing on it changed
  QVERIFY(!blank());
  // After firing, the delayed timer is no longer active.
  QVERIFY(!app->timers().timer(TimerId::Delayed).isActive());
}

void CompanionWindowsTest::escapeClosesTheInfoWindow() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  app->mainWindow().findChild<QAction*>("mnuInfo")->trigger();
  QVERIFY(app->infoWindow().isVisible());
  QTest::keyClick(&app->infoWindow(), Qt::Key_Escape);
  QVERIFY(!app->infoWindow().isVisible());
}

void CompanionWindowsTest::pictureOptionShowsItsFrameOnly_data() {
  QTest::addColumn<int>("option");
  QTest::addColumn<int>("frame");
  // Options 1 to 4 show frames 2 to 5, and option 5 shows frame 1.
  QTest::newRow("upper line") << 1 << 2;
  QTest::newRow("average climb") << 2 << 3;
  QTest::newRow("lower line") << 3 << 4;
  QTest::newRow("speed command") << 4 << 5;
  QTest::newRow("pointer signal") << 5 << 1;
}

void CompanionWindowsTest::pictureOptionShowsItsFrameOnly() {
  QFETCH(int, option);
  QFETCH(int, frame);
  Messages messages;
  auto app = MakeApp(messages);
  PictureWindow& picture = app->pictureWindow();
  picture.openFromMenu();
  // Start from another option's frame, then click twice: the same frame again.
  QTest::mouseClick(&picture.option(option == 1 ? 2 : 1), Qt::LeftButton);
  for (int click = 0; click < 2; ++click) {
    QTest::mouseClick(&picture.option(option), Qt::LeftButton);
    // Only the option's own frame is visible, checked after each of two clicks, so a repeated
    // click neither hides it nor shows another.
    for (int i = 1; i <= 5; ++i) QCOMPARE(picture.frame(i).isVisible(), i == frame);
  }
  int checked = 0;
  // Exactly one of the five options is checked.
  for (int i = 1; i <= 5; ++i) checked += picture.option(i).isChecked();
  QCOMPARE(checked, 1);
}

// The frames outline the parts of the face their options name: the upper
// line, average climb and lower line stacked in one column, the speed
// command tall at their right, the pointer signal small at their left, all
// on the face picture.
void CompanionWindowsTest::pictureFramesOutlineTheirParts() {
  Messages messages;
  auto app = MakeApp(messages);
  PictureWindow& picture = app->pictureWindow();
  const QRect face = Child<QWidget>(picture, "Picture1")->geometry();
  // Index 0 is unused so that indices match frame numbers; every frame must lie inside Picture1's
  // geometry.
  QRect f[6];
  for (int i = 1; i <= 5; ++i) {
    f[i] = picture.frame(i).geometry();
    QVERIFY2(face.contains(f[i]), qPrintable(QString::number(i)));
  }
  const QRect upper = f[2], climb = f[3], lower = f[4], speed = f[5], pointer = f[1];
  for (const QRect& r : {climb, lower}) {
    QCOMPARE(r.left(), upper.left());
    QCOMPARE(r.width(), upper.width());
  }
  QVERIFY(upper.top() < climb.top() && climb.top() < lower.top());
  // Neighbouring frames may overlap by one pixel where they meet.
  QVERIFY(upper.bottom() <= climb.top() + 1 && climb.bottom() <= lower.top() + 1);
  QVERIFY(speed.left() >= upper.right() - 1);
  QCOMPARE(speed.top(), upper.top());
  QCOMPARE(speed.bottom(), lower.bottom());
  QVERIFY(pointer.right() <= climb.left() + 1);
  QVERIFY(pointer.top() >= climb.top() && pointer.bottom() <= climb.bottom());
  QVERIFY(pointer.width() < upper.width() && pointer.height() < speed.height());
}

void CompanionWindowsTest::pictureMenuOpensOnce() {
  Messages messages;
  auto app = MakeApp(messages);
  app->mainWindow().move(350, 20);
  ShowMainWindow(*app);
  PictureWindow& picture = app->pictureWindow();
  QAction* menu = app->mainWindow().findChild<QAction*>("mnuDI1Rzeigen");
  menu->trigger();
  QVERIFY(picture.isVisible());
  // The help window's place, but wider than it: just left of the panel.
  QCOMPARE(picture.pos(), app->mainWindow().pos() + QPoint(-picture.frameGeometry().width(), 67));
  for (int i = 1; i <= 5; ++i) QVERIFY(!picture.frame(i).isVisible());

  QTest::mouseClick(&picture.option(2), Qt::LeftButton);
  picture.move(20, 30);
  menu->trigger();  // changes nothing
  QVERIFY(picture.option(2).isChecked());
  QVERIFY(picture.frame(3).isVisible());
  // The second trigger also leaves the dragged position alone.
  QCOMPARE(picture.pos(), QPoint(20, 30));
}

void CompanionWindowsTest::pictureCloseBoxLetsTheMenuOpenItAgain() {
  Messages messages;
  auto app = MakeApp(messages);
  PictureWindow& picture = app->pictureWindow();
  QAction* menu = app->mainWindow().findChild<QAction*>("mnuDI1Rzeigen");
  menu->trigger();
  QTest::mouseClick(&picture.option(4), Qt::LeftButton);
  // The close box clears isOpenFromMenu, so the next trigger opens the window again with no frame
  // shown and no option checked.
  QVERIFY(picture.close());
  QVERIFY(!picture.isOpenFromMenu());
  menu->trigger();
  QVERIFY(picture.isVisible());
  for (int i = 1; i <= 5; ++i) {
    QVERIFY(!picture.frame(i).isVisible());
    QVERIFY(!picture.option(i).isChecked());
  }
}

void CompanionWindowsTest::closingTheMainWindowClosesTheOthers() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  ClickHelpButton(*app);
  app->pictureWindow().openFromMenu();
  app->mainWindow().findChild<QAction*>("mnuLernen")->trigger();
  // The converter opens only for the access code; converterWindow() is a pointer, which is why it
  // is listed without &.
  QVERIFY(app->openConverter("73921"));
  QVERIFY(app->mainWindow().close());
  // A window still visible fails the check, printing its object name.
  for (QWidget* w : std::initializer_list<QWidget*>{&app->helpWindow(), &app->pictureWindow(),
                                                    &app->learnWindow(), app->converterWindow()})
    QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::CompanionWindowsTest)
#include "companion_windows_test.moc"
