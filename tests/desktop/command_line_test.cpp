// The desktop program's options: what each gives, and the first bad one
// stopping the parse with a message.

#include <QTest>

#include "desktop/command_line.h"

namespace di1::desktop::test {

class CommandLineTest : public QObject {
  Q_OBJECT
 private slots:
  void parses_data();
  void parses();
};

void CommandLineTest::parses_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("dataDir");
  QTest::addColumn<bool>("help");
  QTest::addColumn<bool>("version");
  QTest::addColumn<QString>("error");

  QTest::newRow("nothing") << QStringList{} << "" << false << false << "";
  QTest::newRow("data dir") << QStringList{"--data-dir", "/opt/d i"} << "/opt/d i" << false << false << "";
  QTest::newRow("help") << QStringList{"--help"} << "" << true << false << "";
  QTest::newRow("short help") << QStringList{"-h"} << "" << true << false << "";
  QTest::newRow("version after data dir") << QStringList{"--data-dir", "d", "--version"} << "d" << false << true << "";
  QTest::newRow("data dir without folder") << QStringList{"--data-dir"} << "" << false << false
                                           << "--data-dir needs a folder";
  QTest::newRow("data dir empty") << QStringList{"--data-dir", ""} << "" << false << false
                                  << "--data-dir needs a folder";
  QTest::newRow("unknown option") << QStringList{"--fly"} << "" << false << false << "unknown option '--fly'";
  QTest::newRow("stray word") << QStringList{"ZEraza.da1"} << "" << false << false
                              << "unknown option 'ZEraza.da1'";
}

void CommandLineTest::parses() {
  QFETCH(QStringList, args);
  QFETCH(QString, dataDir);
  QFETCH(bool, help);
  QFETCH(bool, version);
  QFETCH(QString, error);
  std::vector<std::string> words;
  for (const QString& a : args) words.push_back(a.toStdString());
  const DesktopOptions options = ParseDesktopOptions(words);
  QCOMPARE(QString::fromStdString(options.dataDir), dataDir);
  QCOMPARE(options.showHelp, help);
  QCOMPARE(options.showVersion, version);
  QCOMPARE(QString::fromStdString(options.error), error);
}

}  // namespace di1::desktop::test

QTEST_APPLESS_MAIN(di1::desktop::test::CommandLineTest)
#include "command_line_test.moc"
