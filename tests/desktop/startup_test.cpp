// The start-up: a missing data file ends it before any window shows; a good
// start shows the centred main window with its caption, German texts and
// the "Start" action due a second later.

#include <QAction>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/host.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void missingDataFileEndsBeforeAnyWindowShows();
  void unreadableDataFileEndsWithItsReason();
  void startShowsTheCentredMainWindow();
};

void StartupTest::missingDataFileEndsBeforeAnyWindowShows() {
  QTemporaryDir empty;
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().dataDir = empty.path().toStdString();
  QVERIFY_THROWS_EXCEPTION(FatalError, app->start());
  QCOMPARE(messages.fatals.size(), size_t(1));
  QVERIFY(QString::fromStdString(messages.fatals[0]).contains("ZEraza.da1"));
  for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

// A data file that cannot be examined (a link to itself) is the fatal
// message with its reason, not an exception of the file system library.
void StartupTest::unreadableDataFileEndsWithItsReason() {
  QTemporaryDir folder;
  QVERIFY(QFile::link("ZEraza.da1", folder.filePath("ZEraza.da1")));
  Messages messages;
  auto app = MakeApp(messages);
  app->sim().dataDir = folder.path().toStdString();
  QVERIFY_THROWS_EXCEPTION(FatalError, app->start());
  QCOMPARE(messages.fatals.size(), size_t(1));
  QCOMPARE(QString::fromStdString(messages.fatals[0]),
           QString("ZEraza.da1 cannot be read (Too many levels of symbolic links)!"));
}

void StartupTest::startShowsTheCentredMainWindow() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  MainWindow& main = app->mainWindow();
  QVERIFY(main.isVisible());
  QCOMPARE(main.windowTitle(), QString("ZEraza          SIMULATOR DI1 / VI1V          13.11.2004"));
  const QRect screen = main.screen()->geometry();
  QCOMPARE(main.pos(), QPoint(screen.x() + (screen.width() - main.frameGeometry().width()) / 2,
                              screen.y() + (screen.height() - main.frameGeometry().height()) / 2));
  QVERIFY(!main.findChild<QAction*>("mnuDeutsch")->isEnabled());
  QVERIFY(main.findChild<QAction*>("mnuEnglisch")->isEnabled());
  QVERIFY(main.display().hasFocus());
  QVERIFY(!app->helpWindow().isVisible());
  QVERIFY(app->timers().timer(TimerId::Delayed).isActive());
  QCOMPARE(app->timers().timer(TimerId::Delayed).interval(), 1000);
  QVERIFY(app->timers().timer(TimerId::Heading).isActive());
  QVERIFY(messages.fatals.empty());
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::StartupTest)
#include "startup_test.moc"
