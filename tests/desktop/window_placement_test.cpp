// Where the windows go: companions beside the main window's real frame at
// every zoom, the group moved onto the screen as a whole, centring within the
// work area, and only zooms that fit offered. The rules are checked as
// arithmetic over rectangles for the screens people use; the windows
// themselves on an offscreen screen of 2560 x 1440 with window frames.

#include "desktop/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include "desktop/companion_placement.h"
#include "desktop/view_menu.h"
#include "desktop/zoom_choice.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class WindowPlacementTest : public QObject {
  Q_OBJECT
 private slots:
  // The remembered zoom is removed before and after each slot, so a zoom saved by one test never
  // chooses the starting zoom of another.
  void init() { QSettings().remove(kZoomKey); }
  void cleanup() { QSettings().remove(kZoomKey); }
  void besideRules_data();
  void besideRules();
  void groupMovesOntoTheScreen_data();
  void groupMovesOntoTheScreen();
  void centredWithinTheWorkArea_data();
  void centredWithinTheWorkArea();
  void companionsBesideTheRealFrameAtEveryOfferedZoom_data();
  void companionsBesideTheRealFrameAtEveryOfferedZoom();
  void helpWindowGrowsWithThePanel_data();
  void helpWindowGrowsWithThePanel();
  void onlyZoomsThatFitAreOffered();
  void menuZoomIsRememberedAndStepsStopAtTheEnds();
  void on1080pTwiceFitsWithTheCompactPanel();
};

namespace {

// 1920 x 1080 less a 32 pixel panel at the top.
const QRect kWork1080(0, 32, 1920, 1048);
// A 1280 x 800 screen with no desktop panel, so the work area is the whole screen.
const QRect kWork800(0, 0, 1280, 800);

// QRect::intersects needs a shared area, so frames that only touch edge to edge, such as a
// companion starting at main.right() + 1, do not count as overlapping.
bool Overlap(const QRect& a, const QRect& b) { return a.intersects(b); }

// The pairs of the panel's controls that cover each other (the face and the
// knob circle lie under the buttons by design).
QStringList Overlaps(QWidget& client) {
  // Only the direct children are checked, leaving out the face and knob shapes and the focus ring,
  // which are meant to lie under other controls.
  std::vector<QWidget*> controls;
  for (QWidget* w : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->objectName() != "Shape1" && w->objectName() != "Shape2" && w->objectName() != "focusRing")
      controls.push_back(w);
  QStringList pairs;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (!client.rect().contains(controls[i]->geometry())) pairs << controls[i]->objectName() + " outside";
    // j starts at i + 1, so each pair is reported once. The order follows findChildren, which lets
    // two results be compared as lists.
    for (size_t j = i + 1; j < controls.size(); ++j)
      if (controls[i]->geometry().intersects(controls[j]->geometry()))
        pairs << controls[i]->objectName() + " covers " + controls[j]->objectName();
  }
  return pairs;
}

}  // namespace

void WindowPlacementTest::besideRules_data() {
  QTest::addColumn<int>("rule");  // 0 help, 1 learn, 2 key map, 3 teaching log
  // At 2x the help offset doubles: 241 pixels to the left of 600 gives 118, and 67 below 40 gives
  // 174.
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("zoom");
  QTest::addColumn<QRect>("expected");
  // Frames without decorations: the designed places, in pixels.
  QTest::newRow("help at 1x: 3620 left, 1000 down")
      << 0 << QRect(700, 100, 404, 534) << QSize(236, 264) << 1 << QRect(459, 167, 236, 264);
  // The learn window starts 410 pixels to the right of main's left edge: 700 + 410 = 1110, which
  // leaves 6 pixels beside the 404-wide frame ending at 1103.
  QTest::newRow("learn at 1x: 6150 right, level")
      << 1 << QRect(700, 100, 404, 534) << QSize(281, 527) << 1 << QRect(1110, 100, 281, 527);
  // At 2x the distances grow with the panel.
  QTest::newRow("help at 2x") << 0 << QRect(600, 40, 808, 1068) << QSize(472, 528) << 2
                              << QRect(118, 174, 472, 528);
  // 600 + 820 = 1420 is 12 pixels past the 2x frame's right edge at 1407.
  QTest::newRow("learn at 2x") << 1 << QRect(600, 40, 808, 1068) << QSize(562, 1000) << 2
                               << QRect(1420, 40, 562, 1000);
  // Thick frames: never into the main window, just beside it.
  QTest::newRow("learn beside a wide frame")
      << 1 << QRect(700, 100, 440, 570) << QSize(300, 560) << 1 << QRect(1140, 100, 300, 560);
  // The designed place, 700 - 241 = 459, would run 260 pixels to 719 and into the main frame, so
  // the window is pushed left to 700 - 260 = 440. In the row above, the learn window moves right
  // in the same way, to the wide frame's edge at 1140.
  QTest::newRow("help wider than its place")
      << 0 << QRect(700, 100, 440, 570) << QSize(260, 300) << 1 << QRect(440, 167, 260, 300);
  // The key map ends at main's left edge: 700 - 480 = 220, with its top level with main's top.
  QTest::newRow("key map just left, level")
      << 2 << QRect(700, 100, 404, 534) << QSize(480, 560) << 1 << QRect(220, 100, 480, 560);
  // The teaching log starts at 1104, and its top 334 = 634 - 300 puts its bottom level with main's
  // bottom, 100 + 534 = 634.
  QTest::newRow("teaching log right, bottoms level")
      << 3 << QRect(700, 100, 404, 534) << QSize(360, 300) << 1 << QRect(1104, 334, 360, 300);
}

void WindowPlacementTest::besideRules() {
  QFETCH(int, rule);
  QFETCH(QRect, main);
  QFETCH(QSize, size);
  QFETCH(int, zoom);
  QFETCH(QRect, expected);
  const BesideRule rules[] = {kHelpPlace, kLearnPlace, kKeyMapPlace, kTeachingLogPlace};
  const QRect frame = BesideFrame(rules[rule], main, size, zoom);
  QCOMPARE(frame, expected);
  QVERIFY(!Overlap(frame, main));
}

void WindowPlacementTest::groupMovesOntoTheScreen_data() {
  QTest::addColumn<int>("rule");  // 0 help, 1 learn
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("zoom");
  QTest::addColumn<QRect>("area");
  QTest::addColumn<QPoint>("shift");
  QTest::addColumn<bool>("besideMain");  // false: the group cannot fit
  QTest::newRow("1080p 1x centred: stays")
      << 1 << QRect(757, 269, 406, 560) << QSize(283, 557) << 1 << kWork1080 << QPoint(0, 0) << true;
  QTest::newRow("learn off the right edge: both move left")
      << 1 << QRect(1400, 200, 406, 560) << QSize(283, 557) << 1 << kWork1080 << QPoint(-173, 0) << true;
  QTest::newRow("help off the left edge: both move right")
      << 0 << QRect(100, 200, 406, 560) << QSize(238, 294) << 1 << kWork1080 << QPoint(141, 0) << true;
  QTest::newRow("learn taller than the room below: both move up")
      << 1 << QRect(700, 400, 406, 560) << QSize(283, 800) << 1 << kWork800 << QPoint(-113, -400) << true;
  QTest::newRow("help at 2x beside a centred 2x panel")
      << 0 << QRect(556, 32, 810, 1040) << QSize(474, 558) << 2 << kWork1080 << QPoint(0, 0) << true;
  QTest::newRow("learn at 2x beside a centred 2x panel")
      << 1 << QRect(556, 32, 810, 1040) << QSize(564, 1000) << 2 << kWork1080 << QPoint(-20, 0) << true;
  QTest::newRow("no room for both: the panel stays, the companion on screen")
      << 1 << QRect(200, 0, 810, 700) << QSize(564, 700) << 2 << kWork800 << QPoint(0, 0) << false;
}

void WindowPlacementTest::groupMovesOntoTheScreen() {
  QFETCH(int, rule);
  QFETCH(QRect, main);
  QFETCH(QSize, size);
  QFETCH(int, zoom);
  QFETCH(QRect, area);
  QFETCH(QPoint, shift);
  QFETCH(bool, besideMain);
  const Placement p = PlaceBeside(rule == 0 ? kHelpPlace : kLearnPlace, main, {}, size, zoom, area);
  QCOMPARE(p.groupShift, shift);
  const QRect movedMain = main.translated(p.groupShift);
  QVERIFY(area.contains(movedMain));
  QVERIFY(area.contains(p.companion));
  QCOMPARE(p.companion.size(), size);
  // Overlap with the moved main window is expected exactly when the row says the group could not
  // fit.
  QCOMPARE(!Overlap(p.companion, movedMain), besideMain);
}

void WindowPlacementTest::centredWithinTheWorkArea_data() {
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("work");
  QTest::addColumn<QPoint>("expected");
  QTest::newRow("1080p, room enough")
      << QSize(406, 560) << QRect(0, 0, 1920, 1080) << kWork1080 << QPoint(757, 260);
  QTest::newRow("taller than the room below the panel")
      << QSize(810, 1040) << QRect(0, 0, 1920, 1080) << kWork1080 << QPoint(555, 32);
  QTest::newRow("title bar never above the screen")
      << QSize(810, 1100) << QRect(0, 0, 1920, 1080) << QRect(0, 0, 1920, 1080) << QPoint(555, 0);
  QTest::newRow("second screen") << QSize(406, 560) << QRect(1920, 0, 1280, 800) << QRect(1920, 0, 1280, 800)
                                 << QPoint(2357, 120);
}

void WindowPlacementTest::centredWithinTheWorkArea() {
  QFETCH(QSize, frame);
  QFETCH(QRect, screen);
  QFETCH(QRect, work);
  QFETCH(QPoint, expected);
  QCOMPARE(CentredTopLeft(frame, screen, work), expected);
}

void WindowPlacementTest::companionsBesideTheRealFrameAtEveryOfferedZoom_data() {
  QTest::addColumn<int>("zoom");
  QTest::newRow("1x") << 1;
  QTest::newRow("2x") << 2;
}

// Opened one after the other, every companion lies on the screen and none of
// them covers the main window.
void WindowPlacementTest::companionsBesideTheRealFrameAtEveryOfferedZoom() {
  REQUIRE_DATA_FILES();
  QFETCH(int, zoom);
  Messages messages;
  auto app = StartApp(messages);
  MainWindow& main = app->mainWindow();
  // The zoom under test must be offered on the 2560 x 1440 test screen; otherwise setZoom would
  // test a refused zoom.
  QVERIFY(zoom <= main.largestFittingZoom());
  main.setZoom(zoom);
  // The frame is taller than the client only because the platform config in main() turns on window
  // frame margins.
  QVERIFY(main.frameGeometry().height() > main.geometry().height());  // framed, as by a window manager
  const QRect work = WorkArea(main);
  QTest::mouseClick(main.client().findChild<QPushButton*>("TasterHelp"), Qt::LeftButton);
  // The learn window opens after the help window, so its placement has to avoid the help window as
  // well as the main window.
  main.findChild<QAction*>("mnuLernen")->trigger();
  std::vector<QWidget*> windows = {&main, &app->helpWindow(), &app->learnWindow()};
  for (QWidget* w : windows) {
    QVERIFY(w->isVisible());
    QVERIFY2(work.contains(w->frameGeometry()), qPrintable(w->objectName()));
  }
  QVERIFY(!Overlap(app->helpWindow().frameGeometry(), main.frameGeometry()));
  QVERIFY(!Overlap(app->learnWindow().frameGeometry(), main.frameGeometry()));
  QVERIFY(!Overlap(app->learnWindow().frameGeometry(), app->helpWindow().frameGeometry()));
}

void WindowPlacementTest::helpWindowGrowsWithThePanel_data() {
  QTest::addColumn<int>("openedAt");
  QTest::addColumn<int>("zoomedTo");
  QTest::newRow("opened at 1x, zoomed to 2x") << 1 << 2;
  QTest::newRow("opened at 2x, back to 1x") << 2 << 1;
}

// The help window's size and fonts follow the panel's zoom, also while it
// is open, and it stays beside the main window.
void WindowPlacementTest::helpWindowGrowsWithThePanel() {
  REQUIRE_DATA_FILES();
  QFETCH(int, openedAt);
  QFETCH(int, zoomedTo);
  Messages messages;
  auto app = StartApp(messages);
  MainWindow& main = app->mainWindow();
  QVERIFY(std::max(openedAt, zoomedTo) <= main.largestFittingZoom());
  // The 1x size and font are measured first, as the baseline that the zoomed help window must
  // match times zoomedTo.
  main.setZoom(1);
  const QSize size1 = app->helpWindow().size();
  const qreal points1 = app->helpWindow().textArea().font().pointSizeF();
  main.setZoom(openedAt);
  QTest::mouseClick(main.client().findChild<QPushButton*>("TasterHelp"), Qt::LeftButton);
  main.setZoom(zoomedTo);
  HelpWindow& help = app->helpWindow();
  QVERIFY(help.isVisible());
  // A difference of up to zoomedTo pixels is allowed for rounding when the window size is scaled.
  QVERIFY(std::abs(help.width() - size1.width() * zoomedTo) <= zoomedTo);
  QVERIFY(std::abs(help.height() - size1.height() * zoomedTo) <= zoomedTo);
  QCOMPARE(help.textArea().font().pointSizeF(), points1 * zoomedTo);
  // The text area's bottom stays inside the window, so scaling did not cut off the text.
  QVERIFY(help.textArea().geometry().bottom() < help.height());
  QVERIFY(WorkArea(main).contains(help.frameGeometry()));
  QVERIFY(!Overlap(help.frameGeometry(), main.frameGeometry()));
}

void WindowPlacementTest::onlyZoomsThatFitAreOffered() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  MainWindow& main = app->mainWindow();
  ViewMenu& view = main.viewMenu();
  const int largest = main.largestFittingZoom();
  QVERIFY(largest >= 2 && largest < 4);  // 2560 x 1440
  // The next zoom's frame exceeds the work area in width or height, which confirms that largest
  // really is the largest zoom that fits.
  const QSize tooLarge = main.frameSizeAt(largest + 1);
  const QRect work = WorkArea(main);
  QVERIFY(tooLarge.width() > work.width() || tooLarge.height() > work.height());
  for (int z = 1; z <= 4; ++z) QCOMPARE(view.zoomAction(z).isEnabled(), z <= largest);
  // The refused item's label is German, the language the panel starts in.
  QVERIFY(view.zoomAction(largest + 1).text().contains("zu groß"));

  QSignalSpy refused(&main, &MainWindow::zoomRefused);
  // Qt::Key_0 to Key_9 are consecutive, so Key_0 + n is the digit n; Ctrl with a digit past
  // largest emits zoomRefused once and leaves the zoom at 1.
  QTest::keyClick(&main, Qt::Key_0 + largest + 1, Qt::ControlModifier);
  QCOMPARE(refused.count(), 1);
  QCOMPARE(main.zoom(), 1);
  QTest::keyClick(&main, Qt::Key_0 + largest, Qt::ControlModifier);
  QCOMPARE(main.zoom(), largest);
  QVERIFY(!view.zoomIn().isEnabled());
  QVERIFY(work.contains(main.frameGeometry()));
}

void WindowPlacementTest::menuZoomIsRememberedAndStepsStopAtTheEnds() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  MainWindow& main = app->mainWindow();
  ViewMenu& view = main.viewMenu();
  view.zoomAction(2).trigger();
  QCOMPARE(main.zoom(), 2);
  QCOMPARE(RememberedZoom(), std::optional<int>(2));
  QVERIFY(view.zoomAction(2).isChecked());
  view.zoomIn().trigger();
  // Two steps from 2 reach largest whether it is 2 or 3, because zooming in stops at the largest
  // fitting zoom.
  view.zoomIn().trigger();
  QCOMPARE(main.zoom(), main.largestFittingZoom());
  QVERIFY(!view.zoomIn().isEnabled());
  // Five steps are more than enough to go from at most 3 down to 1; the extra steps must leave the
  // zoom at 1 and disable zoom-out.
  for (int i = 0; i < 5; ++i) view.zoomOut().trigger();
  QCOMPARE(main.zoom(), 1);
  QVERIFY(!view.zoomOut().isEnabled());
  QCOMPARE(RememberedZoom(), std::optional<int>(1));
  // The panel's own items first, in their order; then File, View and Help.
  QStringList names;
  for (QAction* a : main.menuBar()->actions()) names << a->objectName();
  QCOMPARE(names, QStringList({"mnuDeutsch", "mnuEnglisch", "mnuDI1Rzeigen", "mnuInfo", "mnuLernen",
                               "mnuDatei", "mnuAnsicht", "mnuHilfe"}));
  auto* file = main.menuBar()->findChild<QMenu*>("mnuDatei");
  QCOMPARE(file->title(), QString("Datei"));
  QVERIFY(file->actions().contains(&view.saveDisplay()));
  QVERIFY(file->actions().contains(&view.copyDisplay()));
  QCOMPARE(main.findChild<QAction*>("mnuQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  // setLanguage(true) gives the English titles, as the comparisons below check.
  main.setLanguage(true);
  QCOMPARE(file->title(), QString("File"));
  QCOMPARE(main.menuBar()->findChild<QMenu*>("mnuHilfe")->title(), QString("Help"));
  // Ctrl+Q, the shortcut checked above, closes the main window.
  QTest::keyClick(&main, Qt::Key_Q, Qt::ControlModifier);
  QVERIFY(!main.isVisible());
}

// The second test screen is 1920 x 1048 (1080 less a desktop panel): the
// full panel at 2x is too tall
// for it, the compact one fits with the display as large.
void WindowPlacementTest::on1080pTwiceFitsWithTheCompactPanel() {
  Messages messages;
  auto app = MakeApp(messages);
  MainWindow& main = app->mainWindow();
  // x 2700 lies on the second screen, which starts at 2560. QTRY_COMPARE waits until the window
  // has been assigned to that screen's 1048-high work area.
  main.move(2700, 20);
  ShowMainWindow(*app);
  QTRY_COMPARE(WorkArea(main), QRect(2560, 0, 1920, 1048));
  // The second argument selects the compact panel: the full 2x frame is too tall for 1048, while
  // the compact one fits.
  QVERIFY(main.frameSizeAt(2, false).height() > 1048);
  QVERIFY(main.frameSizeAt(2, true).height() <= 1048);
  QCOMPARE(main.largestFittingZoom(), 2);
  const QSize display1 = main.display().size();
  const QStringList overlapsAt1 = Overlaps(main.client());
  main.setZoom(2);
  QVERIFY(main.compact());
  // The compact panel still doubles the display exactly, so only the controls around it are
  // rearranged.
  QCOMPARE(main.display().size(), display1 * 2);
  QVERIFY(WorkArea(main).contains(main.frameGeometry()));
  // No control of the compact panel covers another one it did not touch at 1x.
  QCOMPARE(Overlaps(main.client()), overlapsAt1);
  // Back on the large screen the full panel returns.
  main.move(100, 20);
  QTRY_VERIFY(!main.compact());
}

}  // namespace di1::desktop::test

// The tests' screen: 2560 x 1440, and windows get frames as a window
// manager would draw them.
int main(int argc, char** argv) {
  // The offscreen platform reads its screens from this file. The QTemporaryFile lives until main
  // returns, so the file still exists while the application runs.
  QTemporaryFile config;
  config.open();
  config.write(R"({"windowFrameMargins": true,
    "screens": [{"name": "large", "x": 0, "y": 0, "width": 2560, "height": 1440,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
                {"name": "1080p less a panel", "x": 2560, "y": 0, "width": 1920, "height": 1048,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  config.close();
  // The platform has to be chosen before QApplication is constructed, which is why main is written
  // out here instead of using QTEST_MAIN.
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.fileName().toUtf8());
  QApplication app(argc, argv);
  di1::desktop::test::WindowPlacementTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
