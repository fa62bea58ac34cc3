// The converter opens only for the exact access code, read from the
// settings; "Fertig" hides it with its texts, its close box discards it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "desktop/converter_access.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

// Tests the converter window. It checks which typed codes open it, where the expected code comes
// from, the input box that asks for it, and how Fertig and the close box end it. It also covers
// the two start buttons that write the data files. initTestCase fixes the application and
// organisation names so QSettings uses one test store. Both initTestCase and cleanup remove the
// access-code key, so a slot uses the code in force when the key is absent unless it writes its
// own. Modal boxes are answered by zero-delay timers that run inside their event loops.
class ConverterTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void cleanup();
  void onlyTheExactCodeOpens_data();
  void onlyTheExactCodeOpens();
  void codeComesFromTheSettings();
  void inputBoxAsksForTheCode();
  void cancelledInputBoxOpensNothing();
  void fertigHidesAndKeepsTheTexts();
  void closeBoxDiscardsTheWindow();
  void startUpPresetsTheFileNames();
  void startButtonsWriteTheDataFilesAndReport();
  void unreadableInputsAreReportedAndKeepTheDataFiles();
};

void ConverterTest::initTestCase() {
  // The application name is also the input box's title and the start of the data file names.
  QApplication::setApplicationName("ZEraza");
  QApplication::setOrganizationName("di1sim-desktop-tests");
  QSettings().remove(kAccessCodeKey);
}

// Runs after every slot, so a code written by one slot cannot leak into the next.
void ConverterTest::cleanup() { QSettings().remove(kAccessCodeKey); }

void ConverterTest::onlyTheExactCodeOpens_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("opens");
  // Only the exact string opens: blanks are not trimmed, and neither a shorter or longer string
  // nor the prompt's stars match.
  QTest::newRow("the code") << "73921" << true;
  QTest::newRow("leading blank") << " 73921" << false;
  QTest::newRow("trailing blank") << "73921 " << false;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("one digit short") << "7392" << false;
  QTest::newRow("one digit more") << "739210" << false;
  QTest::newRow("the stars of the prompt") << "*****" << false;
}

void ConverterTest::onlyTheExactCodeOpens() {
  QFETCH(QString, typed);
  QFETCH(bool, opens);
  Messages messages;
  auto app = MakeApp(messages);
  QCOMPARE(app->openConverter(typed), opens);
  ConverterWindow* converter = app->converterWindow();
  // converterWindow() is null until a window exists, so both null and hidden count as not opened.
  QCOMPARE(converter != nullptr && converter->isVisible(), opens);
  if (!opens) return;
  QVERIFY(converter->isModal());
  const QRect screen = converter->screen()->geometry();
  QCOMPARE(converter->pos(),
           QPoint(screen.x() + (screen.width() - converter->frameGeometry().width()) / 2,
                  screen.y() + (screen.height() - converter->frameGeometry().height()) / 2));
  QCOMPARE(converter->windowTitle(), QString("Datei-Umsetzer für ZeRaza"));
}

void ConverterTest::codeComesFromTheSettings() {
  // A code in the settings replaces the one used without it, which then fails.
  QSettings().setValue(kAccessCodeKey, "40417");
  Messages messages;
  auto app = MakeApp(messages);
  QVERIFY(!app->openConverter("73921"));
  QVERIFY(app->openConverter("40417"));
}

void ConverterTest::inputBoxAsksForTheCode() {
  Messages messages;
  auto app = MakeApp(messages);
  QString title, prompt, preset;
  // Records the box's title, prompt and starting text, then types the code and accepts, so
  // requestConverter goes on to open the window.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    title = box->windowTitle();
    prompt = box->labelText();
    preset = box->textValue();
    box->setTextValue("73921");
    box->accept();
  });
  app->requestConverter();
  QCOMPARE(title, QString("ZEraza"));
  QCOMPARE(prompt, QString("Test: *****"));
  QCOMPARE(preset, QString());
  QVERIFY(app->converterWindow() && app->converterWindow()->isVisible());
}

void ConverterTest::cancelledInputBoxOpensNothing() {
  Messages messages;
  auto app = MakeApp(messages);
  // Even with the right code typed, rejecting the box must open nothing.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
      box->setTextValue("73921");
      box->reject();
    }
  });
  app->requestConverter();
  QVERIFY(!app->converterWindow() || !app->converterWindow()->isVisible());
}

void ConverterTest::fertigHidesAndKeepsTheTexts() {
  Messages messages;
  auto app = MakeApp(messages);
  QVERIFY(app->openConverter("73921"));
  ConverterWindow* converter = app->converterWindow();
  converter->programImageBox().setText("KV3100DE.PRG");
  // Command3 hides the window; reopening returns the same object with the text typed before.
  QTest::mouseClick(Child<QPushButton>(*converter, "Command3"), Qt::LeftButton);
  QVERIFY(!converter->isVisible());
  QVERIFY(app->openConverter("73921"));
  QCOMPARE(app->converterWindow(), converter);
  QCOMPARE(converter->programImageBox().text(), QString("KV3100DE.PRG"));
}

void ConverterTest::closeBoxDiscardsTheWindow() {
  Messages messages;
  auto app = MakeApp(messages);
  QVERIFY(app->openConverter("73921"));
  app->converterWindow()->programImageBox().setText("KV3100DE.PRG");
  app->converterWindow()->symbolFileBox().setText("SR_B2.SYM");
  QVERIFY(app->converterWindow()->close());
  // The close box schedules deletion; flushing deferred deletes lets converterWindow() become null
  // before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(app->converterWindow(), nullptr);
  QVERIFY(app->openConverter("73921"));
  // A new window starts with its boxes' default texts, not the ones typed before closing.
  QCOMPARE(app->converterWindow()->programImageBox().text(), QString("Text1"));
  QCOMPARE(app->converterWindow()->symbolFileBox().text(), QString("Text2"));
}

void ConverterTest::startUpPresetsTheFileNames() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  ConverterWindow* converter = app->converterWindow();
  QVERIFY(converter);
  QVERIFY(!converter->isVisible());
  // A started app already holds a hidden converter with file names filled in.
  QCOMPARE(converter->programImageBox().text(), QString("KV3028DE.PRG"));
  QCOMPARE(converter->symbolFileBox().text(), QString("SR_B1.SYM"));
}

namespace {

// Clicks `button` and returns the text of the message box it shows.
QString ReportOf(QPushButton* button) {
  QString text;
  // Fires once the message box's own event loop runs, reads its text and accepts it; if no box
  // appears the returned text stays empty.
  QTimer::singleShot(0, [&text] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  QTest::mouseClick(button, Qt::LeftButton);
  return text;
}

void WriteFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  // QVERIFY returns from this helper on failure; the failure is recorded, but the calling slot
  // goes on.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

void ConverterTest::startButtonsWriteTheDataFilesAndReport() {
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(folder.path()));  // the data files go into the working directory
  // The image is 0x50001 bytes with one set byte at 0x10001. The expected output of 262145 bytes
  // is 0x40001, the image from 0x10000 on, so that byte becomes the file's second byte.
  QByteArray image(0x50001, '\0');
  image[0x10001] = 0x5A;
  WriteFile("KV9999DE.PRG", image);
  // Two header lines and three name-tab-hex entries; the report is expected to count two of the
  // three entries.
  WriteFile("SR_T.SYM", "header 1\r\nheader 2\r\nMCW\tC010\r\nROMTAB\tBFFF\r\nQNHW\tC000\r\n");

  Messages messages;
  auto app = MakeApp(messages);
  QVERIFY(app->openConverter("73921"));
  ConverterWindow& converter = *app->converterWindow();
  converter.setFileNames("KV9999DE.PRG", "SR_T.SYM");
  const QString first = ReportOf(Child<QPushButton>(converter, "Command1"));
  const QString second = ReportOf(Child<QPushButton>(converter, "Command2"));
  QFile da1("ZEraza.da1");
  const qint64 da1Size = da1.size();
  const QByteArray da1Head = da1.open(QIODevice::ReadOnly) ? da1.read(2) : QByteArray();
  // The working directory is restored only after both outputs are read, because the file names are
  // relative.
  QDir::setCurrent(previous);

  QCOMPARE(first, QString(" 262145 Bytes geschrieben\nZEraza.da1 fertig!"));
  QCOMPARE(da1Size, qint64(262145));
  QCOMPARE(da1Head.at(1), char(0x5A));
  QCOMPARE(second, QString(" 2 Marken gefunden\nZEraza.da2 fertig!"));
  QVERIFY(converter.isVisible());  // reporting does not close the window
}

// A folder or a looping link where the input should be: a warning that
// names the file and the reason, and the old data files stay.
void ConverterTest::unreadableInputsAreReportedAndKeepTheDataFiles() {
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(folder.path()));
  WriteFile("ZEraza.da1", "old 1");
  WriteFile("ZEraza.da2", "old 2");
  // A folder named like a program image and a symbolic link pointing at itself, so opening the
  // symbol file fails with a looping-link error.
  QVERIFY(QDir().mkdir("FOLDER.PRG"));
  QVERIFY(QFile::link("LOOP.SYM", "LOOP.SYM"));

  Messages messages;
  auto app = MakeApp(messages);
  QVERIFY(app->openConverter("73921"));
  ConverterWindow& converter = *app->converterWindow();
  converter.setFileNames("FOLDER.PRG", "LOOP.SYM");
  const QString first = ReportOf(Child<QPushButton>(converter, "Command1"));
  const QString second = ReportOf(Child<QPushButton>(converter, "Command2"));
  QFile da1("ZEraza.da1"), da2("ZEraza.da2");
  const QByteArray old1 = da1.open(QIODevice::ReadOnly) ? da1.readAll() : QByteArray();
  const QByteArray old2 = da2.open(QIODevice::ReadOnly) ? da2.readAll() : QByteArray();
  QDir::setCurrent(previous);

  QCOMPARE(first, QString("FOLDER.PRG ist keine Datei!"));
  // The text in brackets is the system's error message for the looping link.
  QCOMPARE(second, QString("LOOP.SYM kann nicht gelesen werden (Too many levels of symbolic links)!"));
  // Both failed runs must leave the old data files with their contents.
  QCOMPARE(old1, QByteArray("old 1"));
  QCOMPARE(old2, QByteArray("old 2"));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::ConverterTest)
#include "converter_test.moc"
