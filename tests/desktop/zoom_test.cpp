// Zoom and placement: which zoom the window starts with, the whole panel
// scaled by the zoom with every display pixel a sharp square of whole device
// pixels at any scale factor, the screen image converted in parts equal to
// one converted whole, and windows moved back onto the screen.

#include <QAction>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <cmath>

#include "desktop/display_widget.h"
#include "desktop/panel_zoom.h"
#include "desktop/screen_image.h"
#include "desktop/view_menu.h"
#include "desktop/window_placement.h"
#include "desktop/zoom_choice.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class ZoomTest : public QObject {
  Q_OBJECT
 private slots:
  void init() { QSettings().remove(kZoomKey); }
  void cleanup() { QSettings().remove(kZoomKey); }
  void startupZoom_data();
  void startupZoom();
  void clampedTopLeft_data();
  void clampedTopLeft();
  void partsConvertAsTheWhole_data();
  void partsConvertAsTheWhole();
  void zoomScalesTheWholeWindowWithSharpPixels();
  void displayFillsItsPlaceAtEveryScaleFactor_data();
  void displayFillsItsPlaceAtEveryScaleFactor();
};

void ZoomTest::startupZoom_data() {
  QTest::addColumn<int>("forRun");      // 0: not given
  QTest::addColumn<int>("remembered");  // 0: none
  QTest::addColumn<QSize>("available");
  QTest::addColumn<int>("expected");
  QTest::addColumn<bool>("refused");
  // A 404 x 511 client with a 60 pixel menu bar and frame.
  QTest::newRow("1080p fits 1x only") << 0 << 0 << QSize(1920, 1040) << 1 << false;
  QTest::newRow("1440p fits 2x") << 0 << 0 << QSize(2560, 1400) << 2 << false;
  QTest::newRow("4k stops at 3x") << 0 << 0 << QSize(3840, 2100) << 3 << false;
  QTest::newRow("remembered 4x that fits") << 0 << 4 << QSize(3840, 2160) << 4 << false;
  QTest::newRow("remembered zoom too large") << 0 << 3 << QSize(2560, 1400) << 2 << false;
  QTest::newRow("remembered smaller zoom") << 0 << 1 << QSize(3840, 2100) << 1 << false;
  QTest::newRow("this run wins where it fits") << 1 << 2 << QSize(2560, 1400) << 1 << false;
  QTest::newRow("this run's zoom too large") << 4 << 2 << QSize(1024, 768) << 1 << true;
  QTest::newRow("tiny screen still 1x") << 0 << 0 << QSize(320, 240) << 1 << false;
}

void ZoomTest::startupZoom() {
  QFETCH(int, forRun);
  QFETCH(int, remembered);
  QFETCH(QSize, available);
  QFETCH(int, expected);
  QFETCH(bool, refused);
  auto opt = [](int v) { return v ? std::optional<int>(v) : std::nullopt; };
  const int largest = LargestFittingZoom(QSize(404, 511), QSize(0, 60), available, kMaxZoom);
  const ZoomChoice choice = StartupZoom(opt(forRun), opt(remembered), largest);
  QCOMPARE(choice.zoom, expected);
  QCOMPARE(choice.refused, refused);
}

void ZoomTest::clampedTopLeft_data() {
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QPoint>("expected");
  // Available area 0,30 .. 1920 x 1000 (a panel at the top).
  QTest::newRow("inside stays") << QRect(100, 100, 400, 500) << QPoint(100, 100);
  QTest::newRow("title above the area") << QRect(100, -50, 400, 500) << QPoint(100, 30);
  QTest::newRow("off the right edge") << QRect(1700, 100, 400, 500) << QPoint(1520, 100);
  QTest::newRow("off the left edge") << QRect(-200, 100, 400, 500) << QPoint(0, 100);
  QTest::newRow("below the bottom") << QRect(100, 900, 400, 500) << QPoint(100, 530);
  QTest::newRow("taller than the area keeps its title") << QRect(100, 200, 400, 1500) << QPoint(100, 30);
}

void ZoomTest::clampedTopLeft() {
  QFETCH(QRect, frame);
  QFETCH(QPoint, expected);
  QCOMPARE(ClampedTopLeft(frame, QRect(0, 30, 1920, 1000)), expected);
}

void ZoomTest::partsConvertAsTheWhole_data() {
  QTest::addColumn<int>("scale");
  QTest::addColumn<QRect>("part");
  QTest::newRow("1x one pixel mid-byte") << 1 << QRect(9, 5, 1, 1);
  QTest::newRow("1x last column") << 1 << QRect(204, 0, 1, 181);
  QTest::newRow("1x across bytes") << 1 << QRect(6, 30, 11, 12);
  QTest::newRow("2x cell") << 2 << QRect(14, 18, 10, 12);
  QTest::newRow("3x last column and row") << 3 << QRect(200, 170, 5, 11);
  QTest::newRow("4x clipped outside") << 4 << QRect(-5, -5, 20, 20);
  QTest::newRow("5x projector") << 5 << QRect(195, 3, 10, 9);
  QTest::newRow("8x zoom 4 at scale factor 2") << 8 << QRect(0, 100, 17, 2);
}

void ZoomTest::partsConvertAsTheWhole() {
  QFETCH(int, scale);
  QFETCH(QRect, part);
  Display before;
  Display after;
  QRandomGenerator random(7);
  for (auto& byte : before.bits) byte = static_cast<uint8_t>(random.bounded(256));
  for (auto& byte : after.bits) byte = static_cast<uint8_t>(random.bounded(256));
  // Only the part changes from `before` to `expected`.
  Display expected = before;
  for (int y = std::max(part.top(), 0); y <= std::min(part.bottom(), Display::kHeight - 1); ++y)
    for (int x = std::max(part.left(), 0); x <= std::min(part.right(), Display::kWidth - 1); ++x) {
      const int i = y * Display::kStride + x / 8;
      const uint8_t bit = 0x80 >> (x % 8);
      expected.bits[i] = static_cast<uint8_t>((expected.bits[i] & ~bit) | (after.bits[i] & bit));
    }
  const QImage whole = MakeScreenImage(expected, scale);
  QCOMPARE(whole.size(), QSize(205 * scale, 181 * scale));
  // The whole image pixel by pixel against the bits it shows.
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x) {
      const int i = (y / scale) * Display::kStride + (x / scale) / 8;
      const bool ink = expected.bits[i] & (0x80 >> ((x / scale) % 8));
      if (whole.pixel(x, y) != (ink ? DisplayWidget::kInk : DisplayWidget::kBackground).rgb())
        QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs from its display bit").arg(x).arg(y)));
    }
  for (ConversionPath path : {ConversionPath::Best, ConversionPath::Baseline}) {
    QImage image = MakeScreenImage(before, scale);
    ConvertToScreenImage(expected, {part.x(), part.y(), part.width(), part.height()}, scale, image, path);
    QCOMPARE(image, whole);
  }
}

void ZoomTest::zoomScalesTheWholeWindowWithSharpPixels() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  MainWindow& main = app->mainWindow();
  QCOMPARE(main.zoom(), 1);  // the 800 x 600 test screen has room for 1x only
  const QSize size1 = main.size();
  const QRect knob1 = main.client().findChild<QWidget*>("KnopfInc")->geometry();
  const QImage at1 = main.display().grab().toImage();

  main.setZoom(3);
  QCOMPARE(main.size(), size1 * 3);
  QCOMPARE(main.client().findChild<QWidget*>("KnopfInc")->geometry(),
           QRect(knob1.topLeft() * 3, knob1.size() * 3));
  const QImage at3 = main.display().grab().toImage();
  QCOMPARE(at3.size(), at1.size() * 3);
  // Every pixel of the drawing area is a 3 x 3 square of the 1x pixel.
  for (int y = 2; y < 2 + Display::kHeight; ++y)
    for (int x = 2; x < 2 + Display::kWidth; ++x)
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx)
          if (at3.pixel(x * 3 + dx, y * 3 + dy) != at1.pixel(x, y))
            QFAIL(qPrintable(QString("display pixel %1,%2 not sharp at 3x").arg(x - 2).arg(y - 2)));
}

void ZoomTest::displayFillsItsPlaceAtEveryScaleFactor_data() {
  QTest::addColumn<int>("zoom");
  QTest::addColumn<double>("ratio");
  QTest::addColumn<int>("dot");
  QTest::newRow("1x at 1") << 1 << 1.0 << 1;
  QTest::newRow("3x at 1") << 3 << 1.0 << 3;
  QTest::newRow("1x at 1.5") << 1 << 1.5 << 2;
  QTest::newRow("2x at 1.5") << 2 << 1.5 << 3;
  QTest::newRow("3x at 1.5") << 3 << 1.5 << 5;
  QTest::newRow("1x at 1.25") << 1 << 1.25 << 2;
  QTest::newRow("2x at 2") << 2 << 2.0 << 4;
}

// Each display pixel is a whole number of device pixels, never fewer than
// zoom x ratio, and the panel grows by just as much, so the display fills
// the place the panel gives it. Whole ratios keep the plain zoom.
void ZoomTest::displayFillsItsPlaceAtEveryScaleFactor() {
  QFETCH(int, zoom);
  QFETCH(double, ratio);
  QFETCH(int, dot);
  QCOMPARE(DevicePixelsPerDot(zoom, ratio), dot);
  const qreal scale = PanelScale(zoom, ratio);
  QVERIFY(scale >= zoom - 1e-9);
  QCOMPARE(scale * ratio, qreal(dot));
  if (ratio == std::floor(ratio)) QCOMPARE(scale, qreal(zoom));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::ZoomTest)
#include "zoom_test.moc"
