// The view options on the command line, and `--grab`: a PNG of the composed
// main window, never a half-written file over a good one.

#include "desktop/command_line.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/screen_grab.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

// Tests the command-line view options and the --grab output. One data-driven slot parses each
// argument list with a parser prepared by AddViewOptions. It checks what ReadViewOptions returns:
// the error text, or the grab file, zoom and language. The grab slots call GrabMainWindow on a
// started app, shown or hidden, and compare the written PNG with the main window's size and
// content. Another grab slot expects an error for a path that cannot be written.
class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void readsTheViewOptions_data();
  void readsTheViewOptions();
  void grabWritesTheComposedMainWindow();
  void grabIntoAnUnwritablePlaceFails();
  void grabNeedsNoWindowOnTheScreen();
};

void CommandLineTest::readsTheViewOptions_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("grab");
  QTest::addColumn<int>("zoom");  // 0: not set
  QTest::addColumn<bool>("english");
  QTest::addColumn<QString>("error");
  QTest::newRow("none") << QStringList{} << "" << 0 << false << "";
  QTest::newRow("grab") << QStringList{"--grab", "a.png"} << "a.png" << 0 << false << "";
  QTest::newRow("zoom 3") << QStringList{"--zoom", "3"} << "" << 3 << false << "";
  // Zero and five lie just outside the range the message names, and x is no number; all three give
  // the same error text.
  QTest::newRow("zoom 0") << QStringList{"--zoom", "0"} << "" << 0 << false << "--zoom takes 1, 2, 3 or 4";
  QTest::newRow("zoom 5") << QStringList{"--zoom", "5"} << "" << 0 << false << "--zoom takes 1, 2, 3 or 4";
  QTest::newRow("zoom x") << QStringList{"--zoom", "x"} << "" << 0 << false << "--zoom takes 1, 2, 3 or 4";
  QTest::newRow("english") << QStringList{"--lang", "en"} << "" << 0 << true << "";
  QTest::newRow("german") << QStringList{"--lang", "de"} << "" << 0 << false << "";
  // Any language but de or en is an error; de leaves english false, the same as no option.
  QTest::newRow("french") << QStringList{"--lang", "fr"} << "" << 0 << false << "--lang takes de or en";
}

void CommandLineTest::readsTheViewOptions() {
  QFETCH(QStringList, args);
  QFETCH(QString, grab);
  QFETCH(int, zoom);
  QFETCH(bool, english);
  QFETCH(QString, error);
  QCommandLineParser parser;
  AddViewOptions(parser);
  // The program name comes first, as in argv, so the parser reads the options after it.
  QVERIFY(parser.parse(QStringList{"di1sim"} + args));
  const ViewOptionsResult result = ReadViewOptions(parser);
  QCOMPARE(result.error, error);
  // On an error only the message is compared; the options are left unchecked.
  if (!error.isEmpty()) return;
  QCOMPARE(result.options.grabFile, grab);
  // zoom is optional; value_or(0) maps the unset case to the row's 0.
  QCOMPARE(result.options.zoom.value_or(0), zoom);
  QCOMPARE(result.options.english, english);
}

void CommandLineTest::grabWritesTheComposedMainWindow() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QTemporaryDir dir;
  const QString file = dir.filePath("main.png");
  // An empty returned string means the grab succeeded.
  QCOMPARE(GrabMainWindow(*app, file), QString());
  // The "Start" action has run: the display shows the first page.
  QVERIFY(!app->sim().timers[TimerId::Delayed].enabled);
  QVERIFY(app->sim().display.blitCount > 0);
  const QImage image(file);
  QCOMPARE(image.size(), app->mainWindow().size());
}

void CommandLineTest::grabNeedsNoWindowOnTheScreen() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = MakeApp(messages);
  // Starting with show false keeps the main window hidden; the grab must still render it and leave
  // it hidden afterwards.
  app->start(/*english=*/false, /*show=*/false);
  QVERIFY(!app->mainWindow().isVisible());
  QTemporaryDir dir;
  const QString file = dir.filePath("main.png");
  QCOMPARE(GrabMainWindow(*app, file), QString());
  QVERIFY(!app->mainWindow().isVisible());
  const QImage image(file);
  QCOMPARE(image.size(), app->mainWindow().size());
  // The display's first page is in the picture: dark ink on the green.
  const QRect display = app->mainWindow().display().geometry().translated(app->mainWindow().client().pos());
  int ink = 0;
  for (int y = display.top(); y <= display.bottom(); ++y)
    for (int x = display.left(); x <= display.right(); ++x) ink += qGray(image.pixel(x, y)) < 64;
  QVERIFY(ink > 500);
}

void CommandLineTest::grabIntoAnUnwritablePlaceFails() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QTemporaryDir dir;
  // The folders on this path do not exist, so the file cannot be opened and the returned error
  // starts with "cannot write" instead of being empty.
  const QString error = GrabMainWindow(*app, dir.filePath("no/such/folder/main.png"));
  QVERIFY(error.startsWith("cannot write"));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::CommandLineTest)
#include "command_line_test.moc"
