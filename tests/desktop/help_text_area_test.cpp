// The help text area keeps each text's document and pictures of its
// viewport and scroll bar; a text shown again must look exactly as one shown
// anew. Every case drives the help window through texts shown before and
// compares, after each step, what it painted onto its window with a fresh
// help window that keeps nothing, and the texts the two hold.

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <memory>

#include "desktop/device_pixels.h"
#include "desktop/help_window.h"
#include "desktop/scroll_bar_pictures.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class HelpTextAreaTest : public QObject {
  Q_OBJECT
 private slots:
  void textShownAgainLooksAsShownAnew_data();
  void textShownAgainLooksAsShownAnew();
  void newWidthOrFontLaysTheTextsOutAnew_data();
  void newWidthOrFontLaysTheTextsOutAnew();
  void keptDocumentsAreBounded();
};

namespace {

std::string Lines(const char* word, int count, const char* tail = "") {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(word) + " " + std::to_string(i) + tail + "\r\n";
  return text;
}

// Three help texts of different lengths, the scroll bar differs for each,
// each with lines long enough to wrap differently at another width. The long
// one wraps only at its top, so its scroll range is known before its end is
// laid out and a scroll changes only the bar's position.
const std::string kLong =
    "MACCREADY: Zeile für Höhe und Gleitpfad, lang genug zum Umbrechen\r\n" + Lines("Zeile", 40);
const std::string kShort = "WIND\r\nRückenwind (+) oder Gegenwind (-) zum Gleitpfad in km/h";
const std::string kWrapped =
    "QNH\r\n" + Lines("Ein langer Satz, der in diesem schmalen Fenster umgebrochen wird", 6);

enum class ReaderAction { None, Scroll, ScrollBack, Select };

void Apply(HelpTextArea& area, ReaderAction action) {
  switch (action) {
    case ReaderAction::None:
      break;
    case ReaderAction::Scroll:
      area.verticalScrollBar()->setValue(3);
      break;
    case ReaderAction::ScrollBack:
      area.verticalScrollBar()->setValue(7);
      QCoreApplication::processEvents();
      area.verticalScrollBar()->setValue(0);
      break;
    case ReaderAction::Select: {
      QTextCursor cursor = area.textCursor();
      cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
      area.setTextCursor(cursor);
      break;
    }
  }
}

// What the window shows: its surface after the pending paints.
QImage Shown(QWidget& window) {
  QCoreApplication::processEvents();
  return window.screen()->grabWindow(window.winId()).toImage();
}

struct Scene {
  Messages messages;
  std::unique_ptr<DesktopApp> app = MakeApp(messages);

  Scene() {
    ShowMainWindow(*app);
    app->sim().help.visible = true;
  }
  HelpWindow& help() { return app->helpWindow(); }

  void show(const std::string& text) {
    app->sim().help.text = text;
    app->bridge().sync();
  }

  // A help window that keeps nothing, shown like the program's, with
  // `prepare` applied to its text area as to the program's.
  std::unique_ptr<HelpWindow> reference(const std::function<void(HelpTextArea&)>& prepare) {
    auto window = std::make_unique<HelpWindow>(app->bridge(), app->mainWindow());
    window->textArea().setKeepsPictures(false);
    if (prepare) prepare(window->textArea());
    window->syncFromCore();
    QApplication::setActiveWindow(&app->mainWindow());
    return window;
  }
};

// The program's help window against a fresh one, after `prepare` and then
// `action` on both.
void CompareWithFresh(Scene& scene, const char* step, const std::function<void(HelpTextArea&)>& prepare = {},
                      ReaderAction action = ReaderAction::None) {
  auto fresh = scene.reference(prepare);
  QCoreApplication::processEvents();  // painted once, as the reader saw it before acting
  Apply(fresh->textArea(), action);
  Apply(scene.help().textArea(), action);
  const QImage expected = Shown(*fresh);
  const QImage shown = Shown(scene.help());
  QVERIFY2(!shown.isNull() && shown.size() == expected.size(), step);
  QVERIFY2(shown == expected, step);
  QVERIFY2(scene.help().textArea().toPlainText() == fresh->textArea().toPlainText(), step);
}

}  // namespace

void HelpTextAreaTest::textShownAgainLooksAsShownAnew_data() {
  QTest::addColumn<int>("action");
  // Whether the last paint should draw the kept pictures of the text and the bar.
  QTest::addColumn<bool>("keptText");
  QTest::addColumn<bool>("keptBar");
  QTest::newRow("at its top") << int(ReaderAction::None) << true << true;
  QTest::newRow("scrolled") << int(ReaderAction::Scroll) << false << false;
  QTest::newRow("scrolled and back to the top") << int(ReaderAction::ScrollBack) << true << true;
  QTest::newRow("lines selected") << int(ReaderAction::Select) << false << true;
}

void HelpTextAreaTest::textShownAgainLooksAsShownAnew() {
  QFETCH(int, action);
  QFETCH(bool, keptText);
  QFETCH(bool, keptBar);
  Scene scene;
  for (const std::string* text : {&kLong, &kShort, &kLong, &kWrapped, &kShort, &kLong}) {
    scene.show(*text);
    CompareWithFresh(scene, text->substr(0, 4).c_str());
    if (QTest::currentTestFailed()) return;
  }
  // Pictures are drawn only on whole device pixels (not at odd places at a
  // scale factor of 1.5, say).
  const bool textCanKeep = OnWholeDevicePixels(*scene.help().textArea().viewport());
  const bool barCanKeep = OnWholeDevicePixels(*scene.help().textArea().verticalScrollBar());
  QCOMPARE(scene.help().textArea().drawsKeptPicture(), textCanKeep);
  QCOMPARE(scene.help().textArea().scrollBarPictures().drawsKeptPicture(), barCanKeep);

  // The reader acts on a text drawn from its pictures.
  CompareWithFresh(scene, "after the reader's action", {}, ReaderAction(action));
  if (QTest::currentTestFailed()) return;
  QCOMPARE(scene.help().textArea().drawsKeptPicture(), keptText && textCanKeep);
  QCOMPARE(scene.help().textArea().scrollBarPictures().drawsKeptPicture(), keptBar && barCanKeep);
}

void HelpTextAreaTest::newWidthOrFontLaysTheTextsOutAnew_data() {
  QTest::addColumn<bool>("width");
  QTest::newRow("narrower") << true;
  QTest::newRow("larger font") << false;
}

void HelpTextAreaTest::newWidthOrFontLaysTheTextsOutAnew() {
  QFETCH(bool, width);
  Scene scene;
  for (const std::string* text : {&kWrapped, &kLong, &kShort, &kWrapped}) scene.show(*text);
  QCOMPARE(scene.help().textArea().drawsKeptPicture(),
           OnWholeDevicePixels(*scene.help().textArea().viewport()));

  const auto change = [width](HelpTextArea& area) {
    if (width) {
      area.resize(area.width() - 40, area.height());
    } else {
      QFont font = area.font();
      font.setPointSizeF(font.pointSizeF() + 2);
      area.setFont(font);
    }
  };
  change(scene.help().textArea());
  CompareWithFresh(scene, "changed", change);
  for (const std::string* text : {&kLong, &kShort, &kWrapped, &kLong, &kWrapped}) {
    scene.show(*text);
    CompareWithFresh(scene, text->substr(0, 4).c_str(), change);
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(scene.help().textArea().drawsKeptPicture(),
           OnWholeDevicePixels(*scene.help().textArea().viewport()));
}

void HelpTextAreaTest::keptDocumentsAreBounded() {
  Scene scene;
  const int texts = HelpTextArea::kKeptDocuments + 8;
  for (int i = 0; i < texts; ++i) scene.show("Hilfe " + std::to_string(i) + "\r\n" + kShort);
  const auto documents =
      scene.help().textArea().findChildren<QTextDocument*>(QString(), Qt::FindDirectChildrenOnly);
  QCOMPARE(int(documents.size()), int(HelpTextArea::kKeptDocuments));

  // The first texts were let go and are made again; the last ones are kept.
  for (int i : {0, texts - 2, 1, texts - 1}) {
    scene.show("Hilfe " + std::to_string(i) + "\r\n" + kShort);
    CompareWithFresh(scene, std::to_string(i).c_str());
    if (QTest::currentTestFailed()) return;
  }
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::HelpTextAreaTest)
#include "help_text_area_test.moc"
