// Every text that follows the language, in German and in English, and what a
// language switch from the menu does to the windows.

#include "desktop/panel_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QTest>
#include <algorithm>

#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

class PanelTextsTest : public QObject {
  Q_OBJECT
 private slots:
  void everyTextInBothLanguages_data();
  void everyTextInBothLanguages();
  void menuSwitchesTheLanguage();
  void qtsOwnTextsFollowThePanelLanguage();
  void languageSwitchResetsThePictureMarkers();
};

namespace {

// Which side of a control a table row reads.
enum Property { Enabled, Caption, ToolTip };

// An action answers Caption and ToolTip alike with its text. For a widget, Caption means a group
// box's title, a button's text, or otherwise the window title, as for KvHelpF1. The target must be
// an action or a widget.
QString TextOf(QObject* target, Property property) {
  if (auto* action = qobject_cast<QAction*>(target)) {
    return property == Enabled ? (action->isEnabled() ? "yes" : "no") : action->text();
  }
  auto* widget = qobject_cast<QWidget*>(target);
  if (property == Enabled) return widget->isEnabled() ? "yes" : "no";
  if (property == ToolTip) return widget->toolTip();
  if (auto* frame = qobject_cast<QGroupBox*>(target)) return frame->title();
  if (auto* button = qobject_cast<QAbstractButton*>(target)) return button->text();
  return widget->windowTitle();
}

// "main" and "help" pick their windows, and any other name picks the picture window. Both main and
// picture have children named Option3 to Option5, so the window decides which is meant. A control
// whose name is the window's own name returns the window itself.
QObject* Find(DesktopApp& app, const QString& window, const QString& control) {
  QWidget* w = window == "main"   ? static_cast<QWidget*>(&app.mainWindow())
               : window == "help" ? static_cast<QWidget*>(&app.helpWindow())
                                  : static_cast<QWidget*>(&app.pictureWindow());
  if (w->objectName() == control) return w;
  return w->findChild<QObject*>(control);
}

}  // namespace

void PanelTextsTest::everyTextInBothLanguages_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("property");
  QTest::addColumn<QString>("german");
  QTest::addColumn<QString>("english");
  // One row per control and property: the German text, then the English one.
  const struct {
    const char* window;
    const char* control;
    Property property;
    const char* german;
    const char* english;
  } rows[] = {
      {"main", "mnuDeutsch", Enabled, "no", "yes"},
      {"main", "mnuEnglisch", Enabled, "yes", "no"},
      {"main", "mnuDI1Rzeigen", Caption, "DU1V zeigen", "show DU1V"},
      {"main", "mnuLernen", Caption, "&Lernen", "&Learn"},
      {"main", "mnuInfo", Caption, "&Info", "&Info"},
      {"main", "TasterHelp", ToolTip, "Hilfetext", "Help Text"},
      {"main", "TasterUp", ToolTip, "Cursor zurück", "Cursor Up"},
      {"main", "TasterDn", ToolTip, "Cursor vor", "Cursor Down"},
      {"main", "TasterMenu", ToolTip, "Menü / zurück", "Menu / back"},
      {"main", "KnopfDec", ToolTip, "Knopf nach links 1 Schritt", "Knob to left 1 step"},
      {"main", "KnopfDec10", ToolTip, "Knopf nach links 10 Schritte", "Knob to left 10 steps"},
      {"main", "KnopfInc", ToolTip, "Knopf nach rechts 1 Schritt", "Knob to right 1 step"},
      {"main", "KnopfInc10", ToolTip, "Knopf nach rechts 10 Schritte", "Knob to right 10 steps"},
      {"main", "TasterEnter", ToolTip, "Enter / weiter", "Enter / forward"},
      {"main", "TasterVol", ToolTip, "Lautstärke", "Audio Volume"},
      {"main", "TasterF1", ToolTip, "Funktion programmierbar", "Programmable Function"},
      {"main", "TasterPwrOn", ToolTip, "Aus / Ein", "Off / On"},
      {"help", "KvHelpF1", Caption, "Hilfetext", "Help Text"},
      {"main", "Frame2", Caption, "Betriebsart", "Mode"},
      {"main", "Option3", Caption, "Variometer", "Variometer"},
      {"main", "Option4", Caption, "Sollfahrt", "Speed Command"},
      {"main", "Frame3", Caption, "Richtung", "Flight Condition"},
      {"main", "Option5", Caption, "Kreisflug", "Circling Flight"},
      {"main", "Option6", Caption, "Geradeausflug", "Straight Flight"},
      {"picture", "DU1VBildF1", Caption, "DU1V", "DU1V"},
      {"picture", "Option1", Caption, "Zeile oben", "upper line"},
      {"picture", "Option2", Caption, "mittleres Steigen", "average climb"},
      {"picture", "Option3", Caption, "Zeile unten", "lower line"},
      {"picture", "Option4", Caption, "Sollfahrt (SFI)", "speed command (SCI)"},
      {"picture", "Option5", Caption, "Kennung für\nZeigersignal", "marker for\npointer signal"},
      // Fixed captions stay as they are.
      {"main", "TasterHelp", Caption, "H", "H"},
      {"main", "KnopfInc10", Caption, "++", "++"},
  };
  // Rows are named by window, control and property number. This keeps, for example, "main
  // TasterHelp 2" (tool tip) apart from "main TasterHelp 1" (caption).
  for (const auto& r : rows)
    QTest::addRow("%s %s %d", r.window, r.control, int(r.property))
        << r.window << r.control << int(r.property) << QString::fromUtf8(r.german)
        << QString::fromUtf8(r.english);
}

void PanelTextsTest::everyTextInBothLanguages() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(int, property);
  QFETCH(QString, german);
  QFETCH(QString, english);
  Messages messages;
  auto app = MakeApp(messages);
  QObject* target = Find(*app, window, control);
  QVERIFY(target);
  // Set the other language first, so that a text left unset shows up.
  ApplyPanelTexts({&app->mainWindow(), &app->helpWindow(), &app->pictureWindow()}, true);
  ApplyPanelTexts({&app->mainWindow(), &app->helpWindow(), &app->pictureWindow()}, false);
  // Both languages are applied in turn to the same app, so each text must be set by each call, not
  // left over from startup.
  QCOMPARE(TextOf(target, Property(property)), german);
  ApplyPanelTexts({&app->mainWindow(), &app->helpWindow(), &app->pictureWindow()}, true);
  QCOMPARE(TextOf(target, Property(property)), english);
}

void PanelTextsTest::menuSwitchesTheLanguage() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  // In the running app the tool tip adds the keyboard keys in brackets after the table's text.
  QCOMPARE(Child<QWidget>(app->mainWindow().client(), "TasterUp")->toolTip(),
           QString("Cursor zurück (Pfeil hoch, Pfeil links)"));
  FireTimer(*app, TimerId::Delayed);

  app->mainWindow().findChild<QAction*>("mnuEnglisch")->trigger();
  // Choosing English sets the language to -1, and German sets it back to 0 below.
  QCOMPARE(app->sim().language, int16_t(-1));
  QCOMPARE(Child<QWidget>(app->mainWindow().client(), "TasterUp")->toolTip(),
           QString("Cursor Up (Up, Left)"));
  QCOMPARE(app->helpWindow().windowTitle(), QString("Help Text"));
  QVERIFY(!app->mainWindow().findChild<QAction*>("mnuEnglisch")->isEnabled());
  // The display is blank now and drawn again half a second later.
  QCOMPARE(app->sim().timers.delayedAction, DelayedAction::Start);
  // The redraw is due 500 ms after the switch.
  QCOMPARE(app->timers().timer(TimerId::Delayed).interval(), 500);
  QVERIFY(app->timers().timer(TimerId::Delayed).isActive());
  const Display& d = app->sim().display;
  // Every display byte is zero, so the display is blank until the timer fires.
  QVERIFY(std::all_of(d.bits.begin(), d.bits.end(), [](uint8_t b) { return b == 0; }));

  app->mainWindow().findChild<QAction*>("mnuDeutsch")->trigger();
  QCOMPARE(app->sim().language, int16_t(0));
  QCOMPARE(Child<QWidget>(app->mainWindow().client(), "TasterUp")->toolTip(),
           QString("Cursor zurück (Pfeil hoch, Pfeil links)"));
}

void PanelTextsTest::languageSwitchResetsThePictureMarkers() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  PictureWindow& picture = app->pictureWindow();
  app->mainWindow().findChild<QAction*>("mnuDI1Rzeigen")->trigger();
  // Choosing option 4 shows frame 5.
  QTest::mouseClick(&picture.option(4), Qt::LeftButton);
  QVERIFY(picture.frame(5).isVisible());

  app->mainWindow().findChild<QAction*>("mnuEnglisch")->trigger();
  QVERIFY(picture.isVisible());
  QCOMPARE(picture.option(4).text(), QString("speed command (SCI)"));
  // After the switch the picture window stays open. All five markers are hidden and none of the
  // options stays checked.
  for (int i = 1; i <= 5; ++i) {
    QVERIFY(!picture.frame(i).isVisible());
    QVERIFY(!picture.option(i).isChecked());
  }
}

// Qt's key names and dialog buttons in the panel's language.
void PanelTextsTest::qtsOwnTextsFollowThePanelLanguage() {
  REQUIRE_DATA_FILES();
  // Skipped when Qt's German catalogue is not installed, since without it the key names cannot
  // change language.
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qt_de.qm"))
    QSKIP("needs Qt's German translations (qt6-translations-l10n)");
  Messages messages;
  auto app = StartApp(messages);
  const QKeySequence ctrl1(Qt::CTRL | Qt::Key_1);
  // The key names are Qt's own texts. Their change with each menu switch shows that Qt's
  // translations follow the panel language.
  QCOMPARE(ctrl1.toString(QKeySequence::NativeText), QString("Strg+1"));
  app->mainWindow().findChild<QAction*>("mnuEnglisch")->trigger();
  QCOMPARE(ctrl1.toString(QKeySequence::NativeText), QString("Ctrl+1"));
  app->mainWindow().findChild<QAction*>("mnuDeutsch")->trigger();
  QCOMPARE(ctrl1.toString(QKeySequence::NativeText), QString("Strg+1"));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::PanelTextsTest)
#include "panel_texts_test.moc"
