// The options of the installed program: which arguments are answered
// without a window, and the data folder an argument names.

#include "desktop/package_options.h"

#include <QTest>

namespace di1::desktop::test {

class PackageOptionsTest : public QObject {
  Q_OBJECT
 private slots:
  void textOnlyAnswers_data();
  void textOnlyAnswers();
  void dataDir_data();
  void dataDir();
};

// The arguments given after the program name, and whether the program answers them as text without
// opening a window.
void PackageOptionsTest::textOnlyAnswers_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("textOnly");
  QTest::newRow("nothing") << QStringList{} << false;
  QTest::newRow("data dir") << QStringList{"--data-dir", "d"} << false;
  QTest::newRow("help") << QStringList{"--help"} << true;
  QTest::newRow("short help") << QStringList{"-h"} << true;
  // The version request counts even when it comes after a data folder.
  QTest::newRow("version after data dir") << QStringList{"--data-dir", "d", "--version"} << true;
  // With the equals form, "--help" is the folder's value and not an option.
  QTest::newRow("a folder named like an option is no option") << QStringList{"--data-dir=--help"} << false;
}

void PackageOptionsTest::textOnlyAnswers() {
  QFETCH(QStringList, args);
  QFETCH(bool, textOnly);
  // The byte arrays hold the argument storage. The char pointers are taken only after all of them
  // have been added, so the vector no longer reallocates under the pointers.
  std::vector<QByteArray> bytes{"di1sim"};
  for (const QString& a : args) bytes.push_back(a.toLocal8Bit());
  std::vector<char*> argv;
  for (QByteArray& b : bytes) argv.push_back(b.data());
  QCOMPARE(AsksOnlyForText(static_cast<int>(argv.size()), argv.data()), textOnly);
}

void PackageOptionsTest::dataDir_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("parses");
  QTest::addColumn<QString>("dataDir");
  QTest::newRow("not given") << QStringList{} << true << "";
  // A path with a space stays one argument and comes back whole.
  QTest::newRow("given") << QStringList{"--data-dir", "/opt/d i"} << true << "/opt/d i";
  QTest::newRow("with equals sign") << QStringList{"--data-dir=rel"} << true << "rel";
  QTest::newRow("without folder") << QStringList{"--data-dir"} << false << "";
  QTest::newRow("unknown option") << QStringList{"--fly"} << false << "";
}

void PackageOptionsTest::dataDir() {
  QFETCH(QStringList, args);
  QFETCH(bool, parses);
  QFETCH(QString, dataDir);
  QCommandLineParser parser;
  AddPackageOptions(parser);
  // QCommandLineParser::parse treats the first element as the program name, so "di1sim" is put in
  // front.
  QCOMPARE(parser.parse(QStringList{"di1sim"} + args), parses);
  // The option is read only when parsing succeeded.
  if (parses) QCOMPARE(QString::fromStdString(DataDirOption(parser)), dataDir);
}

}  // namespace di1::desktop::test

// No QApplication is created. The tests here need only argument parsing.
QTEST_APPLESS_MAIN(di1::desktop::test::PackageOptionsTest)
#include "package_options_test.moc"
