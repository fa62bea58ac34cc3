// File > Restart and the learn window's practise mode, on the offscreen
// platform with the build's data files.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/shell/startup.h"
#include "core/tutorial/step_check.h"
#include "desktop/learn_window.h"
#include "desktop/main_window.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class LessonPracticeTest : public QObject {
  Q_OBJECT
 private slots:
  void restartIsAFreshStartThatKeepsTheWindows();
  void practiseTicksOffStepsAndAdvisesWhenStraying_data();
  void practiseTicksOffStepsAndAdvisesWhenStraying();
  void changingTheLessonEndsPractising();
  void savedLogReplaysToTheSameScreen();
};

// The app state is changed in several ways, then Restart is triggered. The checks that follow show
// which settings reset and which are kept.
void LessonPracticeTest::restartIsAFreshStartThatKeepsTheWindows() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  app->mainWindow().findChild<QAction*>("mnuEnglisch")->trigger();
  app->bridge().call(KnopfInc_Click);
  // Option6 is straight flight. Restart must return the flight condition to circling (Option5) and
  // straightFlight to 0.
  app->mainWindow().findChild<QRadioButton*>("Option6")->click();
  app->learnWindow().openFromMenu(&app->mainWindow());
  app->mainWindow().setZoom(2);

  QAction* restart = app->mainWindow().findChild<QAction*>("mnuNeustart");
  QVERIFY(restart);
  QCOMPARE(restart->text(), QString("&Restart"));
  QCOMPARE(restart->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  restart->trigger();

  Simulator& sim = app->sim();
  // -1 is the value set by choosing English above.
  QCOMPARE(sim.language, int16_t(-1));  // the language stays
  QCOMPARE(sim.logic.mcSetting, 0);
  QCOMPARE(sim.logic.straightFlight, 0);
  QVERIFY(app->mainWindow().findChild<QRadioButton*>("Option5")->isChecked());
  QVERIFY(app->learnWindow().isVisible());
  QCOMPARE(app->mainWindow().zoom(), 2);
  FireTimer(*app, TimerId::Delayed);
  QCOMPARE(sim.logic.txtnr, 0);

  // Switching the language after the restart still renames the action.
  app->mainWindow().findChild<QAction*>("mnuDeutsch")->trigger();
  QCOMPARE(restart->text(), QString("&Neustart"));
}

void LessonPracticeTest::practiseTicksOffStepsAndAdvisesWhenStraying_data() {
  QTest::addColumn<bool>("english");
  QTest::newRow("German") << false;
  QTest::newRow("English") << true;
}

void LessonPracticeTest::practiseTicksOffStepsAndAdvisesWhenStraying() {
  REQUIRE_DATA_FILES();
  QFETCH(bool, english);
  Messages messages;
  auto app = StartApp(messages);
  // Here English is chosen through the bridge's menu handler, not by triggering the action.
  if (english) app->bridge().call(mnuEnglisch_Click);
  LearnWindow& learn = app->learnWindow();
  learn.openFromMenu(&app->mainWindow());
  auto* practise = learn.findChild<QPushButton*>("practise");
  QVERIFY(!practise->isEnabled());  // nothing to practise on the topic list
  learn.findChild<QPushButton*>("Command2")->click();
  learn.findChild<QPushButton*>("Command2")->click();  // lesson 2
  // The umlaut in the German caption needs fromUtf8 to compare correctly.
  QCOMPARE(practise->text(), english ? QString("Practise") : QString::fromUtf8("Üben"));
  app->bridge().call(KnopfInc_Click);  // an edit the practice starts without

  // Starting practice undoes the earlier knob edit, returning mcSetting to 0, and keeps the chosen
  // lesson.
  practise->click();
  QVERIFY(learn.practising());
  QCOMPARE(app->sim().logic.mcSetting, 0);
  QCOMPARE(app->sim().logic.lessonNo, 2);
  QVERIFY(learn.findChild<QLabel*>("practice")->isVisible());
  QVERIFY2(learn.practiceText().startsWith(english ? "Step 1 of" : "Schritt 1 von"),
           qPrintable(learn.practiceText()));
  FireTimer(*app, TimerId::Delayed);

  // The lesson's first step is a Down press, which moves the tick to step 2.
  app->bridge().call(TasterDn_Click);
  QVERIFY2(learn.practiceText().startsWith(english ? "Step 2 of" : "Schritt 2 von"),
           qPrintable(learn.practiceText()));
  app->bridge().call(TasterEnter_Click);  // onto the wind page: off the path
  // Advice for straying names the page the user is on. The Menu press below leads back onto the
  // path and removes that advice.
  QVERIFY2(learn.practiceText().contains(english ? "You are on page 9" : "Sie sind auf Seite 9"),
           qPrintable(learn.practiceText()));
  app->bridge().call(TasterMenu_Click);
  QVERIFY(!learn.practiceText().contains(english ? "You are on" : "Sie sind auf"));

  // The rest of the lesson by its reference keys.
  app->bridge().call(TasterUp_Click);
  app->bridge().call(KnopfInc_Click);
  app->bridge().call(KnopfDec_Click);
  for (int i = 0; i < 3; ++i) app->bridge().call(TasterUp_Click);
  app->bridge().call(KnopfInc_Click);
  app->bridge().call(KnopfInc_Click);
  app->bridge().call(KnopfDec_Click);
  app->bridge().call(KnopfDec_Click);
  app->bridge().call(TasterHelp_Click);
  app->bridge().call(TasterHelp_Click);
  for (int i = 0; i < 5; ++i) app->bridge().call(TasterDn_Click);
  app->bridge().call(KnopfInc_Click);
  app->bridge().call(KnopfDec_Click);
  app->bridge().call(TasterDn_Click);
  app->bridge().call(KnopfInc_Click);
  app->bridge().call(KnopfDec_Click);
  app->bridge().call(TasterUp_MouseDown);
  FireTimer(*app, TimerId::Delayed);  // held two seconds
  // The click after the held press ends the long press and is the lesson's final input.
  app->bridge().call(TasterUp_Click);
  // The practice text is printed on failure, so a stuck step can be seen.
  QVERIFY2(learn.practice().Complete(), qPrintable(learn.practiceText()));
  QVERIFY2(learn.practiceText().startsWith(english ? "Lesson complete" : "Lektion abgeschlossen"),
           qPrintable(learn.practiceText()));
}

void LessonPracticeTest::changingTheLessonEndsPractising() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  LearnWindow& learn = app->learnWindow();
  learn.openFromMenu(&app->mainWindow());
  learn.openTopicLine(6);  // the seventh line: lesson 07
  QCOMPARE(app->sim().logic.lessonNo, 7);
  learn.findChild<QPushButton*>("practise")->click();
  QVERIFY(learn.practising());
  QCOMPARE(app->sim().logic.lessonNo, 7);  // the low altitudes of lesson 7
  // Restart while practising starts the lesson again.
  app->bridge().call(TasterEnter_Click);
  app->restart();
  QVERIFY(learn.practising());
  QCOMPARE(learn.practice().current, size_t{0});
  QCOMPARE(app->sim().logic.lessonNo, 7);
  // Choosing another lesson through Command2 ends practice and hides its label.
  learn.findChild<QPushButton*>("Command2")->click();
  QVERIFY(!learn.practising());
  QVERIFY(!learn.findChild<QLabel*>("practice")->isVisible());
}

namespace {

// Every screen row, each ending in a newline. It must match di1-cli's "screen" output character
// for character.
QString Screen(const Simulator& sim) {
  QString text;
  for (int row = 0; row < kScreenRows; ++row) text += QString::fromStdString(ScreenRowText(sim, row)) + "\n";
  return text;
}

}  // namespace

// A session of clicks, a long press and a language switch in real time is
// saved as a script; di1-cli and the desktop's own replay both end on its
// screen. Straight flight keeps the heading still, so only the inputs and
// the one-shot timers decide what shows.
void LessonPracticeTest::savedLogReplaysToTheSameScreen() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QWidget& client = app->mainWindow().client();
  // Real mouse clicks are used so that the inputs go into the session log, together with the time
  // that passes between them.
  QTest::mouseClick(client.findChild<QRadioButton*>("Option6"), Qt::LeftButton);
  QTest::qWait(1300);
  QTest::mouseClick(client.findChild<QPushButton*>("TasterDn"), Qt::LeftButton);
  QTest::mouseClick(client.findChild<QPushButton*>("KnopfInc"), Qt::LeftButton);
  auto* up = client.findChild<QPushButton*>("TasterUp");
  QTest::mousePress(up, Qt::LeftButton);
  // The button is held for about 2.3 seconds of real time. The log should record this as a hold of
  // a little over two thousand milliseconds.
  QTest::qWait(2300);
  QTest::mouseRelease(up, Qt::LeftButton);
  QCOMPARE(app->sim().logic.csrnr, 3);  // the long press acted
  app->mainWindow().findChild<QAction*>("mnuEnglisch")->trigger();
  QTest::qWait(2400);
  QTest::mouseClick(client.findChild<QPushButton*>("KnopfInc10"), Qt::LeftButton);
  const QString screen = Screen(app->sim());

  const QString path = QDir::temp().filePath(QStringLiteral("di1_log_replay_test.cli"));
  QString error;
  QVERIFY2(app->saveLog(path, &error), qPrintable(error));
  QFile saved(path);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QString script = QString::fromUtf8(saved.readAll());
  // The hold must have been logged as a press of 2000 to 2999 ms. This covers the 2300 ms press
  // plus timing slack.
  QVERIFY2(script.contains(QRegularExpression("\nhold UP 2[0-9]{3}\n")), qPrintable(script));
  QVERIFY2(script.contains("\nlang en\n"), qPrintable(script));
  QVERIFY2(script.contains("\noption 6\n"), qPrintable(script));

  // The runner, with the screen printed at the end.
  QProcess cli;
  // The runner is started by a relative path, so the test must run in the folder that holds
  // di1-cli. The script is fed on standard input.
  cli.start(QStringLiteral("./di1-cli"), {});
  QVERIFY(cli.waitForStarted());
  // The "screen" command is added so the runner prints the final screen. Closing the write channel
  // ends its input so that it can finish.
  cli.write((script + "screen\n").toUtf8());
  cli.closeWriteChannel();
  QVERIFY(cli.waitForFinished(20000));
  QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()), screen);

  // The desktop's own replay, at speed, after other inputs.
  app->bridge().call(TasterMenu_Click);
  QVERIFY2(app->replayLog(path, false, &error), qPrintable(error));
  // QTRY keeps the event loop running while it polls, so the replay's timers can fire, and it
  // gives up after 20 seconds.
  QTRY_VERIFY_WITH_TIMEOUT(app->replay().finished() && !app->replay().running(), 20000);
  QCOMPARE(Screen(app->sim()), screen);
  QFile::remove(path);
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::LessonPracticeTest)
#include "lesson_practice_test.moc"
