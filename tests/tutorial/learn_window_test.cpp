// The learn window on the offscreen platform: opening from the menu, the
// "-" and "+" buttons, the focus going back to the display area, and the
// language read only when a lesson is built.

#include "desktop/learn_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/logic/logic_pass.h"
#include "core/simulator.h"
#include "desktop/lesson_book.h"
#include "tests/support/test_simulator.h"

using namespace di1;
using namespace di1::desktop;

namespace {

// A stand-in for the main window: a window with a display area that takes
// the keyboard focus, and the learn window beside it.
struct Fixture {
  std::unique_ptr<Simulator> sim = MakeSimulator();
  CoreBridge bridge{*sim};
  QWidget mainWindow;
  QWidget* display = new QWidget(&mainWindow);
  LearnWindow* learn = nullptr;

  Fixture() {
    mainWindow.setGeometry(100, 50, 404, 511);
    display->setFocusPolicy(Qt::StrongFocus);
    display->setGeometry(88, 88, 209, 185);
    learn = new LearnWindow(bridge, display, &mainWindow);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
  }

  QPushButton* minus() const { return learn->findChild<QPushButton*>("Command1"); }
  QPushButton* plus() const { return learn->findChild<QPushButton*>("Command2"); }
  QString number() const { return learn->findChild<QLabel*>("Label1")->text(); }
  QString title() const { return learn->findChild<QLabel*>("Label2")->text(); }
  QString text() const { return learn->findChild<QPlainTextEdit*>("Text1")->toPlainText(); }

  void open() {
    learn->openFromMenu(&mainWindow);
    QVERIFY(QTest::qWaitForWindowExposed(learn));
  }
};

// The text area shows a lesson's lines; its CR LF ends read back as LF.
QString Shown(const Lesson& lesson) {
  QString text = lesson.text;
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The labels the logic pass reads whatever the page; with the page number 24
// no page section runs, so these are all a pass needs.
void GiveLogicPassItsLabels(Simulator& sim) {
  std::vector<std::string> names{"ELEVMW", "FLAG1W",  "GLZW",   "GNDSET", "GOTOMODSET", "HMGPNPW", "HMSRNPW",
                                 "HMTYPW", "KMMISET", "LEGNRW", "QNHW",   "TXTNRW",     "WPGOTOW"};
  std::sort(names.begin(), names.end());
  std::vector<std::pair<std::string, int>> symbols;
  for (const std::string& name : names) symbols.push_back({name, 2 * int(symbols.size())});
  test::SetSymbols(sim, symbols);
  SetWord(sim, Var::txtnrw, 24);
}

}  // namespace

class LearnWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void openingShowsTheTopicListBesideTheMainWindow() {
    Fixture f;
    f.sim->logic.lessonNo = 5;
    f.open();
    QCOMPARE(f.sim->logic.lessonNo, 0);
    QCOMPARE(f.number(), QStringLiteral("00"));
    QCOMPARE(f.title(), QStringLiteral("Themenliste"));
    QCOMPARE(f.text(), Shown(LoadLesson(0, false)));
    QVERIFY(f.learn->isVisible());
    QVERIFY(f.learn->isWindow());
    QVERIFY(!f.learn->isModal());
    QCOMPARE(f.learn->windowTitle(), QStringLiteral("Lernen"));
    QCOMPARE(f.learn->pos(), QPoint(f.mainWindow.x() + 410, f.mainWindow.y()));
    QTRY_COMPARE(QApplication::focusWidget(), f.display);
  }

  void openingAgainReturnsToTheTopicListAndItsPlace() {
    Fixture f;
    f.open();
    f.plus()->click();
    f.plus()->click();
    f.learn->move(0, 0);
    f.mainWindow.move(100, 120);  // room to its right on the 800 pixel wide test screen
    f.open();
    QCOMPARE(f.number(), QStringLiteral("00"));
    QCOMPARE(f.learn->pos(), QPoint(f.mainWindow.x() + 410, f.mainWindow.y()));
  }

  void buttonsStepThroughTheLessons_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("number");
    QTest::newRow("minus on the topic list") << 0 << false << 0 << "00";
    QTest::newRow("minus onto the topic list") << 1 << false << 0 << "00";
    QTest::newRow("plus onto lesson 7") << 6 << true << 7 << "07";
    QTest::newRow("minus onto lesson 7") << 8 << false << 7 << "07";
    QTest::newRow("plus onto the last lesson") << 10 << true << 11 << "11";
    QTest::newRow("plus on the last lesson") << 11 << true << 11 << "11";
  }
  void buttonsStepThroughTheLessons() {
    QFETCH(int, lesson);
    QFETCH(bool, forward);
    QFETCH(int, expected);
    QFETCH(QString, number);
    Fixture f;
    f.open();
    f.sim->logic.lessonNo = lesson;
    // Spoil what is shown: a button that stops at an end still rebuilds the lesson.
    f.learn->findChild<QLabel*>("Label2")->clear();
    f.learn->findChild<QPlainTextEdit*>("Text1")->clear();
    f.learn->activateWindow();
    f.learn->setFocus();

    (forward ? f.plus() : f.minus())->click();

    QCOMPARE(f.sim->logic.lessonNo, expected);
    QCOMPARE(f.number(), number);
    const Lesson shown = LoadLesson(expected, false);
    QCOMPARE(f.title(), shown.title);
    QCOMPARE(f.text(), Shown(shown));
    QTRY_COMPARE(QApplication::focusWidget(), f.display);
  }

  void lessonNumberStaysAfterTheWindowCloses() {
    Fixture f;
    f.open();
    for (int i = 0; i < 7; ++i) f.plus()->click();
    QCOMPARE(f.sim->logic.lessonNo, 7);
    f.learn->close();
    QCOMPARE(f.sim->logic.lessonNo, 7);
  }

  // Lesson 7 puts the glider on the ground for the next logic pass; any other
  // lesson, or the topic list opened again, lifts it back up.
  void lesson7SetsTheTakeoffAltitudes() {
    Fixture f;
    std::vector<std::string> fatals;
    f.sim->host.fatal = [&fatals](const std::string& text) { fatals.push_back(text); };
    GiveLogicPassItsLabels(*f.sim);
    f.open();
    struct Step {
      const char* action;
      int lesson;
      int altBaro, altGps;
    } steps[] = {{"+", 1, 2476, 2487}, {"+6", 7, 560, 575}, {"+", 8, 2476, 2487},   {"-", 7, 560, 575},
                 {"-", 6, 2476, 2487}, {"+", 7, 560, 575},  {"close", 7, 560, 575}, {"menu", 0, 2476, 2487}};
    for (const Step& step : steps) {
      const QString action = QString::fromLatin1(step.action);
      if (action == "+") f.plus()->click();
      if (action == "+6")
        for (int i = 0; i < 6; ++i) f.plus()->click();
      if (action == "-") f.minus()->click();
      if (action == "close") f.learn->close();
      if (action == "menu") f.open();
      LogicPass(*f.sim);
      QVERIFY2(fatals.empty(), fatals.empty() ? "" : fatals.front().c_str());
      QCOMPARE(f.sim->logic.lessonNo, step.lesson);
      QCOMPARE(f.sim->logic.altBaro, step.altBaro);
      QCOMPARE(f.sim->logic.altGps, step.altGps);
    }
  }

  void languageIsReadWhenALessonIsBuilt_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("title");
    QTest::newRow("minus") << "-"
                           << "Change LCD text pages";
    QTest::newRow("plus") << "+"
                          << "Enter or change routes";
    QTest::newRow("menu item") << "menu"
                               << "Item list";
  }
  void languageIsReadWhenALessonIsBuilt() {
    QFETCH(QString, action);
    QFETCH(QString, title);
    Fixture f;
    f.open();
    for (int i = 0; i < 4; ++i) f.plus()->click();
    QCOMPARE(f.title(), QStringLiteral("Einstellungen prüfen"));

    f.sim->language = -1;
    QCoreApplication::processEvents();
    QCOMPARE(f.title(), QStringLiteral("Einstellungen prüfen"));
    QCOMPARE(f.text(), Shown(LoadLesson(4, false)));

    if (action == "-") f.minus()->click();
    if (action == "+") f.plus()->click();
    if (action == "menu") f.open();
    QCOMPARE(f.title(), title);
  }
};

QTEST_MAIN(LearnWindowTest)
#include "learn_window_test.moc"
