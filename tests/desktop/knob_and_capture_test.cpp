// The knob by mouse and keys beyond the panel's table, and the display
// captured for notes: wheel notches and drags become single steps, Page Up
// and Page Down act as the ten-step buttons, and the clipboard and PNG hold
// the display as it is.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "core/panel/panel_input.h"
#include "desktop/display_capture.h"
#include "desktop/knob_gestures.h"
#include "desktop/screen_text.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

// Each slot named with a "_data" suffix fills the table that QtTest runs the slot of the same name
// once per row with.
class KnobAndCaptureTest : public QObject {
  Q_OBJECT
 private slots:
  void wheelAndDragBecomeSteps_data();
  void wheelAndDragBecomeSteps();
  void pageKeysActAsTheTenStepButtons_data();
  void pageKeysActAsTheTenStepButtons();
  void clipboardHoldsImageAndText();
  void pngAtTheChosenScale();
};

namespace {

// A bare face holding a knob and a display, so that the gestures can be tested without the rest of
// the app. Each stepped signal is recorded as (direction, tens).
struct Face {
  QWidget face;
  // Both children are owned by face and deleted with it. They are declared after face so that face
  // already exists when they are made.
  QWidget* knob = new QWidget(&face);
  QWidget* display = new QWidget(&face);
  // This member must come after knob and display, because the references it takes must point at
  // widgets that have already been built.
  KnobGestures gestures{*knob, *display};
  QList<QPair<int, bool>> steps;
  Face() {
    face.resize(300, 300);
    knob->setGeometry(100, 100, 60, 60);  // centre 130,130, radius 30
    // Qt passes mouse events over the knob on to the face beneath it. The tests send their presses
    // and wheel events to the face.
    knob->setAttribute(Qt::WA_TransparentForMouseEvents);
    display->setGeometry(0, 0, 90, 90);
    QObject::connect(&gestures, &KnobGestures::stepped, [this](int d, bool t) { steps.append({d, t}); });
  }
  // Sends one vertical wheel event at once, at pos in target's coordinates. The delta goes in
  // angleDelta's y, where 120 is one standard notch, and pixelDelta stays empty.
  void wheel(QWidget* target, QPoint pos, int delta, Qt::KeyboardModifiers mods = {}) {
    QWheelEvent e(pos, target->mapToGlobal(pos), {}, QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(target, &e);
  }
};

// Steps as "+1 +10 -1": direction and tens.
QString Steps(const QList<QPair<int, bool>>& steps) {
  QStringList out;
  // Only the sign of d is shown, and a zero d would print as "-". An empty list joins to "", which
  // is what the corner row expects.
  for (auto [d, t] : steps) out << QString("%1%2").arg(d > 0 ? "+" : "-").arg(t ? 10 : 1);
  return out.join(' ');
}

}  // namespace

// A gesture is a kind followed by values: the wheel deltas sent one after another, or for "drag"
// the total angle in degrees.
void KnobAndCaptureTest::wheelAndDragBecomeSteps_data() {
  QTest::addColumn<QString>("gesture");
  QTest::addColumn<QString>("expected");
  QTest::newRow("notch up on the display") << "display 120"
                                           << "+1";
  QTest::newRow("two notches down on the knob") << "knob -240"
                                                << "-1 -1";
  // Three half notches add up to 180, which gives one step. The 60 left over is not enough for a
  // second step.
  QTest::newRow("half notches add up") << "display 60 60 60"
                                       << "+1";
  // Shift on the wheel sets the tens flag, so one notch gives a single "+10".
  QTest::newRow("shift turns ten") << "shift 120"
                                   << "+10";
  // (102,102) lies inside the knob's square but is about 39.6 from the centre (130,130). That is
  // beyond the radius of 30, so the round knob is missed.
  QTest::newRow("beside the knob nothing") << "corner 120"
                                           << "";
  // Six steps for 90 degrees and two for 40 are both consistent with one step per 15 degrees
  // turned.
  QTest::newRow("quarter turn clockwise") << "drag 90"
                                          << "+1 +1 +1 +1 +1 +1";
  QTest::newRow("back a little") << "drag -40"
                                 << "-1 -1";
}

void KnobAndCaptureTest::wheelAndDragBecomeSteps() {
  QFETCH(QString, gesture);
  QFETCH(QString, expected);
  // A fresh Face for each row, so steps starts empty.
  Face f;
  const QStringList parts = gesture.split(' ');
  const QString kind = parts[0];
  if (kind == "drag") {
    // From the knob's right edge around its centre, in 5 degree moves.
    const double degrees = parts[1].toDouble();
    const QPointF centre(130, 130);
    // A point on a circle of radius 25 around the centre. Because y grows downwards, a positive
    // angle turns clockwise on screen: at(0) is (155,130) and at(90) is (130,155).
    auto at = [&](double a) {
      return (centre + QPointF(25 * std::cos(a * M_PI / 180), 25 * std::sin(a * M_PI / 180))).toPoint();
    };
    QTest::mousePress(&f.face, Qt::LeftButton, {}, at(0));
    // The moves go from 0 to the full angle inclusive, 5 degrees apart. That is 19 moves for 90
    // and 9 moves for -40.
    for (double a = 0; std::abs(a) <= std::abs(degrees); a += degrees > 0 ? 5 : -5) {
      // The move is built by hand so that buttons() reports the left button as held during the
      // drag.
      QMouseEvent move(QEvent::MouseMove, QPointF(at(a)), f.face.mapToGlobal(QPointF(at(a))), Qt::NoButton,
                       Qt::LeftButton, {});
      QApplication::sendEvent(&f.face, &move);
    }
    QTest::mouseRelease(&f.face, Qt::LeftButton, {}, at(degrees));
  } else {
    for (int i = 1; i < parts.size(); ++i) {
      const int delta = parts[i].toInt();
      if (kind == "display") f.wheel(f.display, QPoint(40, 40), delta);
      if (kind == "shift") f.wheel(f.display, QPoint(40, 40), delta, Qt::ShiftModifier);
      // (140,125) is about 11 from the knob's centre, well inside its radius. The event goes to
      // the face because the knob passes mouse events through.
      if (kind == "knob") f.wheel(&f.face, QPoint(140, 125), delta);
      if (kind == "corner") f.wheel(&f.face, QPoint(102, 102), delta);
    }
  }
  QCOMPARE(Steps(f.steps), expected);
}

void KnobAndCaptureTest::pageKeysActAsTheTenStepButtons_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("direction");
  QTest::newRow("Page Up") << int(Qt::Key_PageUp) << +1;
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << -1;
}

void KnobAndCaptureTest::pageKeysActAsTheTenStepButtons() {
  REQUIRE_DATA_FILES();
  QFETCH(int, key);
  QFETCH(int, direction);
  Messages messages;
  auto byKey = StartApp(messages);
  auto byButton = StartApp(messages);
  // Each app's delayed timer is fired once by hand, so both start from the same state before their
  // single input.
  for (auto* app : {byKey.get(), byButton.get()}) FireTimer(*app, TimerId::Delayed);
  QTest::keyClick(&byKey->mainWindow().display(), Qt::Key(key));
  byButton->bridge().call(direction > 0 ? KnopfInc10_Click : KnopfDec10_Click);
  // The screen text and the raw display bits must both match. Text alone could hide a difference
  // in graphics.
  QCOMPARE(ScreenText(byKey->sim()), ScreenText(byButton->sim()));
  QVERIFY(byKey->sim().display.bits == byButton->sim().display.bits);
}

void KnobAndCaptureTest::clipboardHoldsImageAndText() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  const auto data = DisplayMimeData(app->sim());
  const QImage image = qvariant_cast<QImage>(data->imageData());
  QCOMPARE(image.size(), QSize(Display::kWidth, Display::kHeight));
  // Every seventh row is checked across its full width. A pixel must be ink exactly where the
  // display has its bit set, and background everywhere else.
  for (int y = 0; y < Display::kHeight; y += 7)
    for (int x = 0; x < Display::kWidth; ++x)
      QCOMPARE(image.pixelColor(x, y),
               Ink(app->sim().display, x, y) ? DisplayWidget::kInk : DisplayWidget::kBackground);
  // The text copy is 12 rows of 20 characters. Empty pieces are skipped, so a trailing newline is
  // not counted as a row.
  const QStringList rows = data->text().split('\n', Qt::SkipEmptyParts);
  QCOMPARE(rows.size(), 12);
  for (const QString& row : rows) QCOMPARE(row.size(), 20);
  // The main page's first field shows on the screen text.
  QVERIFY(data->text().contains(SelectedFieldText(app->sim())));
  // The field text must not be blank, because an empty string would pass the contains check above
  // for any screen.
  QVERIFY(!SelectedFieldText(app->sim()).trimmed().isEmpty());
}

void KnobAndCaptureTest::pngAtTheChosenScale() {
  Display display;
  display.bits[0] = 0x80;  // the top-left pixel
  QTemporaryDir dir;
  for (int scale : {1, 3}) {
    const QString file = dir.filePath(QString("d%1.png").arg(scale));
    // An empty string means the file was written. Any other return value is an error message.
    QCOMPARE(SaveDisplayPng(display, scale, file), QString());
    const QImage image(file);
    QCOMPARE(image.size(), QSize(205, 181) * scale);
    // Each display pixel becomes a scale × scale block. At scale 3 the ink pixel covers (0..2,
    // 0..2), so (2,2) is ink and (3,0) is background.
    QCOMPARE(image.pixelColor(scale - 1, scale - 1), DisplayWidget::kInk);
    QCOMPARE(image.pixelColor(scale, 0), DisplayWidget::kBackground);
  }
  // A path into a folder that does not exist must come back as an error text, not as success.
  QVERIFY(!SaveDisplayPng(display, 1, dir.filePath("missing/folder/d.png")).isEmpty());
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::KnobAndCaptureTest)
#include "knob_and_capture_test.moc"
