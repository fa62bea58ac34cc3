// Where every control of the main window and the companion windows sits, in
// pixels of a 96-dpi screen (15 twips a pixel), the tab order of the panel,
// the initial selections and captions.

#include <QAction>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "desktop/svg_picture.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class PanelLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void controlsSitWhereDesigned_data();
  void controlsSitWhereDesigned();
  void clientAreaLiesBelowTheMenuBar();
  void windowsHaveTheirClientSizes_data();
  void windowsHaveTheirClientSizes();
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

void PanelLayoutTest::controlsSitWhereDesigned_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("geometry");  // relative to the parent control
  const struct {
    const char* window;
    const char* control;
    QRect geometry;
  } rows[] = {
      {"ZeRazaF1", "Shape1", {32, 16, 321, 345}},
      {"ZeRazaF1", "Label1", {120, 56, 145, 17}},
      {"ZeRazaF1", "Picture1", {88, 88, 209, 185}},
      {"ZeRazaF1", "TasterHelp", {48, 128, 25, 25}},
      {"ZeRazaF1", "TasterUp", {48, 176, 25, 25}},
      {"ZeRazaF1", "TasterDn", {48, 224, 25, 25}},
      {"ZeRazaF1", "TasterMenu", {96, 288, 25, 25}},
      {"ZeRazaF1", "TasterEnter", {264, 288, 25, 25}},
      {"ZeRazaF1", "TasterPwrOn", {312, 128, 25, 25}},
      {"ZeRazaF1", "TasterF1", {312, 176, 25, 25}},
      {"ZeRazaF1", "TasterVol", {312, 224, 25, 25}},
      {"ZeRazaF1", "Shape2", {160, 280, 65, 65}},
      {"ZeRazaF1", "KnopfDec", {136, 320, 33, 17}},
      {"ZeRazaF1", "KnopfInc", {216, 320, 33, 17}},
      {"ZeRazaF1", "KnopfDec10", {136, 336, 33, 17}},
      {"ZeRazaF1", "KnopfInc10", {216, 336, 33, 17}},
      {"ZeRazaF1", "Label4", {304, 312, 81, 81}},
      {"ZeRazaF1", "Frame2", {40, 400, 137, 81}},
      {"ZeRazaF1", "Frame3", {224, 400, 137, 81}},
      {"ZeRazaF1", "Option3", {8, 24, 113, 17}},
      {"ZeRazaF1", "Option4", {8, 48, 113, 17}},
      {"ZeRazaF1", "Option5", {8, 24, 113, 17}},
      {"ZeRazaF1", "Option6", {8, 48, 113, 17}},
      {"KvHelpF1", "Text1", {16, 16, 201, 225}},
      {"KvInfoF1", "Text1", {16, 16, 409, 313}},
      {"DU1VBildF1", "Picture1", {8, 8, 265, 273}},
      {"DU1VBildF1", "Shape1", {56, 112, 33, 49}},
      {"DU1VBildF1", "Shape2", {88, 56, 113, 57}},
      {"DU1VBildF1", "Shape3", {88, 112, 113, 49}},
      {"DU1VBildF1", "Shape4", {88, 160, 113, 57}},
      {"DU1VBildF1", "Shape5", {200, 56, 33, 161}},
      {"DU1VBildF1", "Option1", {32, 296, 105, 17}},
      {"DU1VBildF1", "Option2", {32, 320, 105, 17}},
      {"DU1VBildF1", "Option3", {32, 344, 105, 17}},
      {"DU1VBildF1", "Option4", {168, 296, 105, 25}},
      {"DU1VBildF1", "Option5", {168, 328, 105, 25}},
      {"KVDateiF1", "Label1", {104, 40, 145, 17}},
      {"KVDateiF1", "Text1", {104, 56, 193, 19}},
      {"KVDateiF1", "Command1", {328, 56, 89, 17}},
      {"KVDateiF1", "Label2", {104, 112, 153, 17}},
      {"KVDateiF1", "Text2", {104, 128, 193, 19}},
      {"KVDateiF1", "Command2", {328, 128, 89, 17}},
      {"KVDateiF1", "Command3", {328, 184, 89, 25}},
  };
  for (const auto& row : rows)
    QTest::addRow("%s %s", row.window, row.control) << row.window << row.control << row.geometry;
}

void PanelLayoutTest::controlsSitWhereDesigned() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(QRect, geometry);
  Messages messages;
  auto app = MakeApp(messages);
  app->openConverter(QStringLiteral("73921"));  // the converter exists once opened
  QWidget* widget = WindowNamed(*app, window).findChild<QWidget*>(control);
  QVERIFY(widget);
  QCOMPARE(widget->geometry(), geometry);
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

void PanelLayoutTest::windowsHaveTheirClientSizes_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QSize>("size");
  QTest::newRow("help") << "KvHelpF1" << QSize(236, 264);
  QTest::newRow("info") << "KvInfoF1" << QSize(447, 348);
  QTest::newRow("picture") << "DU1VBildF1" << QSize(283, 381);
  QTest::newRow("converter") << "KVDateiF1" << QSize(496, 235);
}

void PanelLayoutTest::windowsHaveTheirClientSizes() {
  QFETCH(QString, window);
  QFETCH(QSize, size);
  Messages messages;
  auto app = MakeApp(messages);
  app->openConverter(QStringLiteral("73921"));
  QWidget& w = WindowNamed(*app, window);
  QCOMPARE(w.size(), size);
  // Fixed size: the user cannot stretch them.
  QCOMPARE(w.minimumSize(), size);
  QCOMPARE(w.maximumSize(), size);
}

void PanelLayoutTest::tabOrderFollowsTheTabIndexes() {
  Messages messages;
  auto app = MakeApp(messages);
  const QStringList expected{"Picture1", "TasterHelp", "TasterUp", "TasterDn", "TasterMenu", "KnopfDec",
                             "KnopfDec10", "KnopfInc", "KnopfInc10", "TasterEnter", "TasterVol", "TasterF1",
                             "TasterPwrOn", "Option3", "Option4", "Option5", "Option6"};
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
      {"TasterHelp", "H"}, {"TasterUp", "UP"},   {"TasterDn", "DN"},   {"TasterMenu", "M"},
      {"TasterEnter", "E"}, {"TasterPwrOn", "0/1"}, {"TasterF1", "F1"}, {"TasterVol", "V"},
      {"KnopfDec", "-"},   {"KnopfInc", "+"},    {"KnopfDec10", "--"}, {"KnopfInc10", "++"}};
  for (const auto& [name, caption] : buttons) QCOMPARE(Child<QPushButton>(client, name)->text(), QString(caption));

  const std::pair<const char*, const char*> menu[] = {{"mnuDeutsch", "&Deutsch"}, {"mnuEnglisch", "&English"},
                                                      {"mnuDI1Rzeigen", "&DU1V zeigen"}, {"mnuInfo", "&Info"},
                                                      {"mnuLernen", "&Lernen"}};
  QList<QAction*> barItems = app->mainWindow().menuBar()->actions();
  // The panel's own items first; the View menu follows them.
  QCOMPARE(barItems.size(), 6);
  QCOMPARE(barItems[5]->objectName(), QString("mnuAnsicht"));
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
  for (QWidget* w : std::initializer_list<QWidget*>{&app->mainWindow(), &app->helpWindow(), &app->pictureWindow(),
                                                    &app->infoWindow()})
    QVERIFY2(!w->windowIcon().pixmap(32).isNull(), qPrintable(w->objectName()));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::PanelLayoutTest)
#include "panel_layout_test.moc"
