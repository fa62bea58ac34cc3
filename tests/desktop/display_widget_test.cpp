// The display area shows the core's pixels at the right place inside its
// border, in the right colours, and keeps showing them across repaints; the
// status label follows the core's status text.

#include <QImage>
#include <QLabel>
#include <QTest>

#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class DisplayWidgetTest : public QObject {
  Q_OBJECT
 private slots:
  void showsInkWhereTheCoreDrewIt();
  void keepsTheDrawingAcrossRepaints();
  void takesTheChangedRectangle();
  void statusLabelFollowsTheCore();
};

namespace {

void SetInk(Display& d, int x, int y) {
  d.bits[y * Display::kStride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
}

QColor PixelAt(QWidget& widget, int x, int y) { return widget.grab().toImage().pixelColor(x, y); }

}  // namespace

void DisplayWidgetTest::showsInkWhereTheCoreDrewIt() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  Display& display = app->sim().display;
  // Corners, and the pixels either side of a byte boundary (bit order).
  const QPoint inked[] = {{0, 0}, {204, 0}, {0, 180}, {204, 180}, {7, 5}, {9, 5}};
  for (QPoint p : inked) SetInk(display, p.x(), p.y());
  display.changed = {0, 0, Display::kWidth, Display::kHeight};
  app->bridge().sync();

  const QImage image = app->mainWindow().display().grab().toImage();
  QCOMPARE(image.size(), QSize(209, 185));
  for (QPoint p : inked) QCOMPARE(image.pixelColor(p + QPoint(2, 2)), DisplayWidget::kInk);
  const QPoint blank[] = {{8, 5}, {6, 5}, {1, 0}, {203, 180}, {100, 90}};
  for (QPoint p : blank) QCOMPARE(image.pixelColor(p + QPoint(2, 2)), DisplayWidget::kBackground);
  // The border is not drawing area.
  QVERIFY(image.pixelColor(0, 0) != DisplayWidget::kInk &&
          image.pixelColor(0, 0) != DisplayWidget::kBackground);
}

void DisplayWidgetTest::keepsTheDrawingAcrossRepaints() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  SetInk(app->sim().display, 50, 60);
  app->sim().display.changed = {50, 60, 1, 1};
  app->bridge().sync();
  QWidget& area = app->mainWindow().display();
  area.repaint();
  app->mainWindow().repaint();
  QCOMPARE(PixelAt(area, 52, 62), DisplayWidget::kInk);
}

void DisplayWidgetTest::takesTheChangedRectangle() {
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().display.changed = {3, 4, 10, 12};
  app->bridge().sync();
  QVERIFY(app->sim().display.changed.Empty());
}

void DisplayWidgetTest::statusLabelFollowsTheCore() {
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().cursor.statusText = "Seite 3\nCursor 1\n";
  app->bridge().sync();
  QCOMPARE(app->mainWindow().statusLabel().text(), QString("Seite 3\nCursor 1\n"));
  app->sim().cursor.statusText.clear();
  app->bridge().sync();
  QCOMPARE(app->mainWindow().statusLabel().text(), QString());
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::DisplayWidgetTest)
#include "display_widget_test.moc"
