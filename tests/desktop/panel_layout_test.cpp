// How the controls of the main window and the companion windows lie: inside
// their windows, apart from each other, the display area centred on the
// face and the whole panel scaled by the zoom; the tab order of the panel,
// the initial selections and captions.

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "desktop/focus_ring.h"
#include "desktop/panel_zoom.h"
#include "desktop/shape_widget.h"
#include "desktop/svg_picture.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class PanelLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void controlsLieInsideTheirWindowsAndApart_data();
  void controlsLieInsideTheirWindowsAndApart();
  void displayAreaSitsOnTheFace();
  void zoomScalesEveryControl();
  void clientAreaLiesBelowTheMenuBar();
  void windowsHaveFixedSizes_data();
  void windowsHaveFixedSizes();
  void tabOrderFollowsTheTabIndexes();
  void startsWithVariometerAndCircling();
  void captionsAsDesigned();
  void drawingsAreBuiltIn();
};

// Which window a control belongs to.
QWidget& WindowNamed(DesktopApp& app, const QString& name) {
  if (name == "KvHelpF1") return app.helpWindow();
  if (name == "KvInfoF1") return app.infoWindow();
  if (name == "DU1VBildF1") return app.pictureWindow();
  if (name == "KVDateiF1") return *app.converterWindow();
  return app.mainWindow().client();
}

// The controls a window was designed with: its named children, and those of
// its frames. Shapes and the display's focus ring are drawings over or under
// other controls.
struct Placed {
  QWidget* widget;
  bool drawing;
};

std::vector<Placed> DesignedControls(QWidget& parent) {
  std::vector<Placed> controls;
  for (QWidget* w : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QStringLiteral("qt_")) || w->isWindow())
      continue;
    if (qobject_cast<QMenuBar*>(w)) continue;
    controls.push_back(
        {w, qobject_cast<ShapeWidget*>(w) != nullptr || qobject_cast<FocusRing*>(w) != nullptr});
  }
  return controls;
}

QString Name(const QWidget* w) { return w->parentWidget()->objectName() + "/" + w->objectName(); }

void PanelLayoutTest::controlsLieInsideTheirWindowsAndApart_data() {
  QTest::addColumn<QString>("window");
  for (const char* window : {"ZeRazaF1", "KvHelpF1", "KvInfoF1", "DU1VBildF1", "KVDateiF1"})
    QTest::newRow(window) << window;
}

// Every control lies inside its window (or frame); no two controls overlap,
// but for the drawings, which lie on the face or picture they mark, and
// neighbours designed to share the pixel line between them.
void PanelLayoutTest::controlsLieInsideTheirWindowsAndApart() {
  QFETCH(QString, window);
  Messages messages;
  auto app = MakeApp(messages);
  app->openConverter(QStringLiteral("73921"));  // the converter exists once opened
  QWidget& w = WindowNamed(*app, window);
  std::vector<Placed> controls = DesignedControls(w);
  QVERIFY(!controls.empty());
  for (const Placed& frame : std::vector<Placed>(controls))
    if (qobject_cast<QGroupBox*>(frame.widget)) {
      const std::vector<Placed> inner = DesignedControls(*frame.widget);
      QVERIFY(!inner.empty());
      for (const Placed& p : inner) {
        QVERIFY2(frame.widget->rect().contains(p.widget->geometry()), qPrintable(Name(p.widget)));
        controls.push_back(p);
      }
    }
  for (const Placed& p : controls) {
    QVERIFY2(!p.widget->geometry().isEmpty(), qPrintable(Name(p.widget)));
    QVERIFY2(p.widget->parentWidget()->rect().contains(p.widget->geometry()), qPrintable(Name(p.widget)));
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Placed& a = controls[i];
      const Placed& b = controls[j];
      if (a.drawing || b.drawing || a.widget->parentWidget() != b.widget->parentWidget()) continue;
      const QRect common = a.widget->geometry().intersected(b.widget->geometry());
      QVERIFY2(common.isEmpty() || common.width() == 1 || common.height() == 1,
               qPrintable(Name(a.widget) + " overlaps " + Name(b.widget)));
    }
}

// The display area keeps its drawing area at 1 : 1 with a border, centred
// on the face between the brand caption and the Menu and Enter buttons; the
// eight push buttons sit on the face around it.
void PanelLayoutTest::displayAreaSitsOnTheFace() {
  Messages messages;
  auto app = MakeApp(messages);
  QWidget& client = app->mainWindow().client();
  const QRect display = Child<QWidget>(client, "Picture1")->geometry();
  const QRect face = Child<QWidget>(client, "Shape1")->geometry();
  QCOMPARE(display.size(), QSize(Display::kWidth + 2 * DisplayWidget::kBorder,
                                 Display::kHeight + 2 * DisplayWidget::kBorder));
  QVERIFY(face.contains(display));
  QVERIFY(std::abs(display.center().x() - face.center().x()) <= 1);
  QVERIFY(Child<QWidget>(client, "Label1")->geometry().bottom() < display.top());
  for (const char* below : {"TasterMenu", "TasterEnter"})
    QVERIFY2(Child<QWidget>(client, below)->geometry().top() > display.bottom(), below);
  for (const char* left : {"TasterHelp", "TasterUp", "TasterDn"})
    QVERIFY2(Child<QWidget>(client, left)->geometry().right() < display.left(), left);
  for (const char* right : {"TasterPwrOn", "TasterF1", "TasterVol"})
    QVERIFY2(Child<QWidget>(client, right)->geometry().left() > display.right(), right);
  for (QPushButton* button : client.findChildren<QPushButton*>())
    QVERIFY2(face.contains(button->geometry()), qPrintable(button->objectName()));
}

// At every zoom each control of the panel is its 1x place and size times
// the zoom, in the frames as well.
void PanelLayoutTest::zoomScalesEveryControl() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  MainWindow& main = app->mainWindow();
  QCOMPARE(main.zoom(), 1);
  QList<QWidget*> controls;
  for (QWidget* w : main.client().findChildren<QWidget*>())
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) controls << w;
  QVERIFY(controls.size() >= 20);
  std::vector<QRect> at1;
  for (QWidget* w : controls) at1.push_back(w->geometry());
  const QSize client1 = main.client().size();
  for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) {
    main.setZoom(zoom);
    QCOMPARE(main.client().size(), client1 * zoom);
    for (qsizetype i = 0; i < controls.size(); ++i)
      QVERIFY2(controls[i]->geometry() == QRect(at1[i].topLeft() * zoom, at1[i].size() * zoom),
               qPrintable(QString("%1 at %2x").arg(controls[i]->objectName()).arg(zoom)));
  }
}

void PanelLayoutTest::clientAreaLiesBelowTheMenuBar() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  MainWindow& main = app->mainWindow();
  QCOMPARE(main.client().size(), QSize(404, 511));
  QCOMPARE(main.client().geometry().top(), main.menuBar()->geometry().bottom() + 1);
  QCOMPARE(main.size(), QSize(404, 511 + main.menuBar()->height()));
}

void PanelLayoutTest::windowsHaveFixedSizes_data() {
  QTest::addColumn<QString>("window");
  for (const char* window : {"KvHelpF1", "KvInfoF1", "DU1VBildF1", "KVDateiF1"})
    QTest::newRow(window) << window;
}

// The companion windows have a fixed size: the user cannot stretch them.
void PanelLayoutTest::windowsHaveFixedSizes() {
  QFETCH(QString, window);
  Messages messages;
  auto app = MakeApp(messages);
  app->openConverter(QStringLiteral("73921"));
  QWidget& w = WindowNamed(*app, window);
  QVERIFY(!w.size().isEmpty());
  QCOMPARE(w.minimumSize(), w.size());
  QCOMPARE(w.maximumSize(), w.size());
}

void PanelLayoutTest::tabOrderFollowsTheTabIndexes() {
  Messages messages;
  auto app = MakeApp(messages);
  const QStringList expected{"Picture1",  "TasterHelp", "TasterUp",    "TasterDn",   "TasterMenu",
                             "KnopfDec",  "KnopfDec10", "KnopfInc",    "KnopfInc10", "TasterEnter",
                             "TasterVol", "TasterF1",   "TasterPwrOn", "Option3",    "Option4",
                             "Option5",   "Option6"};
  QWidget* start = &app->mainWindow().display();
  QStringList order;
  QWidget* w = start;
  do {
    if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
    w = w->nextInFocusChain();
  } while (w != start && order.size() < 40);
  QCOMPARE(order, expected);
}

void PanelLayoutTest::startsWithVariometerAndCircling() {
  Messages messages;
  auto app = MakeApp(messages);
  QWidget& client = app->mainWindow().client();
  QVERIFY(Child<QRadioButton>(client, "Option3")->isChecked());
  QVERIFY(!Child<QRadioButton>(client, "Option4")->isChecked());
  QVERIFY(Child<QRadioButton>(client, "Option5")->isChecked());
  QVERIFY(!Child<QRadioButton>(client, "Option6")->isChecked());
}

void PanelLayoutTest::captionsAsDesigned() {
  Messages messages;
  auto app = MakeApp(messages);
  QWidget& client = app->mainWindow().client();
  const std::pair<const char*, const char*> buttons[] = {
      {"TasterHelp", "H"},  {"TasterUp", "UP"},     {"TasterDn", "DN"},   {"TasterMenu", "M"},
      {"TasterEnter", "E"}, {"TasterPwrOn", "0/1"}, {"TasterF1", "F1"},   {"TasterVol", "V"},
      {"KnopfDec", "-"},    {"KnopfInc", "+"},      {"KnopfDec10", "--"}, {"KnopfInc10", "++"}};
  for (const auto& [name, caption] : buttons)
    QCOMPARE(Child<QPushButton>(client, name)->text(), QString(caption));

  const std::pair<const char*, const char*> menu[] = {{"mnuDeutsch", "&Deutsch"},
                                                      {"mnuEnglisch", "&English"},
                                                      {"mnuDI1Rzeigen", "&DU1V zeigen"},
                                                      {"mnuInfo", "&Info"},
                                                      {"mnuLernen", "&Lernen"}};
  QList<QAction*> barItems = app->mainWindow().menuBar()->actions();
  // The panel's own items first; the File, View and Help menus follow them.
  QCOMPARE(barItems.size(), 8);
  QCOMPARE(barItems[5]->objectName(), QString("mnuDatei"));
  QCOMPARE(barItems[6]->objectName(), QString("mnuAnsicht"));
  QCOMPARE(barItems[7]->objectName(), QString("mnuHilfe"));
  for (int i = 0; i < 5; ++i) {
    QCOMPARE(barItems[i]->objectName(), QString(menu[i].first));
    QCOMPARE(barItems[i]->text(), QString(menu[i].second));
  }
  QVERIFY(!Child<QLabel>(client, "Label1")->text().isEmpty());
}

// The face picture and the icon come from resources compiled into the
// program: a wrong name or a resource left out of the link shows as nothing.
void PanelLayoutTest::drawingsAreBuiltIn() {
  Messages messages;
  auto app = MakeApp(messages);
  auto* face = Child<SvgPicture>(app->pictureWindow(), "Picture1");
  QVERIFY(face && face->isValid());
  for (QWidget* w : std::initializer_list<QWidget*>{&app->mainWindow(), &app->helpWindow(),
                                                    &app->pictureWindow(), &app->infoWindow()})
    QVERIFY2(!w->windowIcon().pixmap(32).isNull(), qPrintable(w->objectName()));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::PanelLayoutTest)
#include "panel_layout_test.moc"
