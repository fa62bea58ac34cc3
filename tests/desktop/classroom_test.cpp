// What the panel offers beyond the instrument for a class and for screen
// readers: H from the help and learn windows, a lesson opened by a
// double-click on the topic list, the focus frame, the accessible texts,
// the status label switch, the teaching log and the masked access code.

#include <QAccessible>
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include "core/panel/panel_input.h"
#include "desktop/converter_access.h"
#include "desktop/screen_text.h"
#include "desktop/view_menu.h"
#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

// Checks the features that serve a class and screen readers, each slot on its own app from the
// desktop fixture with a fresh Messages object. Most slots first require the data files, and
// several fire the delayed timer so the core is past start-up. Each slot then drives widgets found
// by object name, using QTest key and mouse events or QAction triggers. It compares the simulator
// state read through app->sim() with what the widgets and Qt's accessibility interfaces report.
// Modal prompts are answered from a zero-delay timer, because the call that opens them blocks
// until they close.
class ClassroomTest : public QObject {
  Q_OBJECT
 private slots:
  // Supplies one row per companion window, "help" and "learn", so the same H-key test runs from
  // each.
  void hTogglesHelpFromTheCompanionWindows_data();
  void hTogglesHelpFromTheCompanionWindows();
  void doubleClickOnTheTopicListOpensTheLesson();
  void focusFrameShowsWhereTheKeysGo();
  void screenReadersGetRowsFieldAndNames();
  void screenReadersReadTheRowsAsTextWithTheFieldAsCaret();
  void statusLabelCanBeHidden();
  void teachingLogNamesInputsAndPages();
  void accessCodeIsMasked();
};

void ClassroomTest::hTogglesHelpFromTheCompanionWindows_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("help") << "help";
  QTest::newRow("learn") << "learn";
}

// Help is opened through the core's help button, so both sim().help.visible and the help window
// are on. For the learn row, the learn window is also opened and becomes the key target. Pressing
// H in the target's Text1 editor must clear the flag, hide the help window and hand focus back to
// the main display.
void ClassroomTest::hTogglesHelpFromTheCompanionWindows() {
  REQUIRE_DATA_FILES();
  QFETCH(QString, window);
  Messages messages;
  auto app = StartApp(messages);
  // Runs the delayed start-up timer once, before the help button is pressed.
  FireTimer(*app, TimerId::Delayed);
  app->bridge().call(TasterHelp_Click);  // help open
  QWidget* target = &app->helpWindow();
  if (window == "learn") {
    app->learnWindow().openFromMenu(&app->mainWindow());
    target = &app->learnWindow();
  }
  // The target is activated and waited for before the key press, so the final focus check starts
  // from a settled active window; QTRY_VERIFY then polls because focus moves through the event
  // loop.
  QApplication::setActiveWindow(target);
  QVERIFY(QTest::qWaitForWindowActive(target));
  QTest::keyClick(target->findChild<QPlainTextEdit*>("Text1"), Qt::Key_H);
  QVERIFY(!app->sim().help.visible);
  QVERIFY(!app->helpWindow().isVisible());
  QTRY_VERIFY(app->mainWindow().display().hasFocus());
}

// Finds the topic line beginning with "07" and double-clicks on it. Lesson 7 must become the
// core's lesson and show its number in Label1. It then checks how the window lays out when
// enlarged.
void ClassroomTest::doubleClickOnTheTopicListOpensTheLesson() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  LearnWindow& learn = app->learnWindow();
  learn.openFromMenu(&app->mainWindow());
  auto* text = learn.findChild<QPlainTextEdit*>("Text1");
  // The line that begins with "07".
  int line = -1;
  // Walks every block and keeps the last match; line stays -1 if none begins with "07", which the
  // next check rejects.
  for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
    if (b.text().startsWith("07")) line = b.blockNumber();
  QVERIFY(line >= 0);
  // cursorRect of a cursor at the block's start gives that line's box in viewport coordinates; the
  // click lands 20 pixels right of its centre, on the line's text.
  const QRect box = text->cursorRect(QTextCursor(text->document()->findBlockByNumber(line)));
  QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, box.center() + QPoint(20, 0));
  QCOMPARE(app->sim().logic.lessonNo, 7);
  QCOMPARE(learn.findChild<QLabel*>("Label1")->text(), QString("07"));
  // A double-click inside a lesson opens nothing.
  QTest::mouseDClick(text->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  // The lesson number is still 7 after the second double-click.
  QCOMPARE(app->sim().logic.lessonNo, 7);
  // Larger: the text area takes the room; titles fit their label.
  learn.resize(learn.size() + QSize(200, 100));
  // The window grows by 200 by 100 and the text area's width grows by the full 200 from 249, so no
  // other widget takes any of the extra width.
  QCOMPARE(text->width(), 249 + 200);
  // For starting values 0 to 10, the core's lesson number is set before Command2 is clicked, after
  // openTopicLine(-1) is called with an index that opens nothing. Whatever title Label2 then holds
  // must fit its content width in the label's own font; a failure prints that title.
  for (int lesson = 1; lesson <= 11; ++lesson) {
    learn.openTopicLine(-1);  // nothing
    app->sim().logic.lessonNo = lesson - 1;
    learn.findChild<QPushButton*>("Command2")->click();
    auto* title = learn.findChild<QLabel*>("Label2");
    QVERIFY2(QFontMetrics(title->font()).horizontalAdvance(title->text()) <= title->contentsRect().width(),
             qPrintable(title->text()));
  }
}

// The focusRing widget in the client area marks keyboard focus on the display. It must be visible
// after start-up and hide once Option4 takes focus, while staying placed around the display.
void ClassroomTest::focusFrameShowsWhereTheKeysGo() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  QWidget* ring = app->mainWindow().client().findChild<QWidget*>("focusRing");
  QTRY_VERIFY(ring->isVisible());
  QRadioButton* option = app->mainWindow().client().findChild<QRadioButton*>("Option4");
  option->setFocus();
  // Polls until the event loop has delivered the focus change.
  QTRY_VERIFY(!ring->isVisible());
  // Hiding leaves the ring's geometry around the display. With adjusted(2,2,-2,-2) a ring at
  // (10,10) of 100x50 shrinks to (12,12) of 96x46, which must still contain the display.
  QVERIFY(ring->geometry().contains(app->mainWindow().display().geometry()));
  // Wide enough to see at 1x: two pixels on every side.
  QVERIFY(ring->geometry().adjusted(2, 2, -2, -2).contains(app->mainWindow().display().geometry()));
}

// Checks the display's accessible Value, Description and Name. Value holds the twelve rows joined
// by newlines, and Name is the German title. Switching to English through mnuEnglisch must rename
// both the TasterUp button and the display, so names follow the current language. No client push
// button may have an empty accessible name; a failure prints the button's object name.
void ClassroomTest::screenReadersGetRowsFieldAndNames() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  QAccessibleInterface* display = QAccessible::queryAccessibleInterface(&app->mainWindow().display());
  QVERIFY(display);
  const QStringList rows = display->text(QAccessible::Value).split('\n');
  QCOMPARE(rows.size(), 12);
  QVERIFY(display->text(QAccessible::Value).contains("MC"));
  QVERIFY(display->text(QAccessible::Description).startsWith("Gewähltes Feld: "));
  QCOMPARE(display->text(QAccessible::Name), QString("Instrumentenanzeige"));
  auto* up = app->mainWindow().client().findChild<QPushButton*>("TasterUp");
  QCOMPARE(QAccessible::queryAccessibleInterface(up)->text(QAccessible::Name), QString("Cursor zurück"));
  app->mainWindow().findChild<QAction*>("mnuEnglisch")->trigger();
  QCOMPARE(QAccessible::queryAccessibleInterface(up)->text(QAccessible::Name), QString("Cursor Up"));
  QCOMPARE(display->text(QAccessible::Name), QString("Instrument display"));
  for (QPushButton* b : app->mainWindow().client().findChildren<QPushButton*>())
    QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
}

// The text interface: the rows as the display shows them (degree signs, not
// dollars), the selected field as caret and selection on its cells.
void ClassroomTest::screenReadersReadTheRowsAsTextWithTheFieldAsCaret() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  DisplayWidget& widget = app->mainWindow().display();
  QAccessibleInterface* display = QAccessible::queryAccessibleInterface(&widget);
  QAccessibleTextInterface* text = display->textInterface();
  QVERIFY(text);
  // Twelve rows of 20 cells joined by 11 newlines: 12 * 20 + 11 = 251, which equals 12 * 21 - 1
  // because every row but the last takes one newline.
  QCOMPARE(text->characterCount(), 12 * 21 - 1);
  const QString all = text->text(0, text->characterCount());
  QCOMPARE(all.split('\n').size(), 12);
  QVERIFY(!all.contains('$'));
  QVERIFY(all.contains(QString::fromUtf8("°")));

  const Simulator& sim = app->sim();
  // Offsets use the same 21-character row stride: row 2, column 5 gives 2 * 21 + 5 = 47.
  const int caret = sim.cursor.row * 21 + sim.cursor.column;
  QCOMPARE(text->cursorPosition(), caret);
  // Exactly one selection, covering the selected field; its text must equal what SelectedFieldText
  // derives from the simulator.
  QCOMPARE(text->selectionCount(), 1);
  int start = 0, end = 0;
  text->selection(0, &start, &end);
  QCOMPARE(text->text(start, end), SelectedFieldText(sim));
  // characterRect is in screen coordinates, so the widget's rectangle is mapped to global before
  // the containment check; offsetAtPoint must map the cell's centre back to the same offset.
  const QRect cell = text->characterRect(caret);
  QVERIFY(QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()).contains(cell));
  QCOMPARE(text->offsetAtPoint(cell.center()), caret);

  // sim is a reference, so after Down it holds the moved cursor; the interface must report that
  // new offset and differ from the old caret.
  QTest::keyClick(&widget, Qt::Key_Down);
  QCOMPARE(text->cursorPosition(), sim.cursor.row * 21 + sim.cursor.column);
  QVERIFY(text->cursorPosition() != caret);
}

// Needs no data files: a made app with its main window shown. The view menu's action starts
// checked with the label visible, and each trigger flips the label.
void ClassroomTest::statusLabelCanBeHidden() {
  Messages messages;
  auto app = MakeApp(messages);
  ShowMainWindow(*app);
  QAction& toggle = app->mainWindow().viewMenu().statusLabel();
  QVERIFY(toggle.isChecked());
  QVERIFY(app->mainWindow().statusLabel().isVisible());
  toggle.trigger();
  QVERIFY(!app->mainWindow().statusLabel().isVisible());
  toggle.trigger();
  QVERIFY(app->mainWindow().statusLabel().isVisible());
}

// Opens the teaching log from the view menu and then drives the panel by button, keys and a radio
// option. Each panel input adds a line: its name padded to a column, an arrow, and the page or
// menu reached. Escape is logged as <M>, the same as the M key.
void ClassroomTest::teachingLogNamesInputsAndPages() {
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  FireTimer(*app, TimerId::Delayed);
  app->mainWindow().viewMenu().teachingLog().trigger();
  QVERIFY(app->teachingLog() && app->teachingLog()->isVisible());
  MainWindow& main = app->mainWindow();
  main.client().findChild<QPushButton*>("TasterDn")->click();
  QTest::keyClick(&main.display(), Qt::Key_M);
  // KeypadModifier makes this the numeric keypad plus, which the log names as a knob step of +1.
  QTest::keyClick(&main.display(), Qt::Key_Plus, Qt::KeypadModifier);
  QTest::keyClick(&main.display(), Qt::Key_Escape);
  main.client().findChild<QRadioButton*>("Option6")->click();
  QTest::keyClick(&main.display(), Qt::Key_Q);  // no panel key: not logged
  const QStringList expected{"<DN>      -> Seite 0", "<M>       -> Menü", "knob +1   -> Menü",
                             "<M>       -> Menü", "Geradeausflug -> Menü"};
  QCOMPARE(app->teachingLog()->lines(), expected);
  // Clearing is checked through text(), the contents shown, not only through lines().
  app->teachingLog()->clear();
  QVERIFY(app->teachingLog()->text().isEmpty());
}

// AskConverterAccessCode blocks in a modal input dialog. The zero-delay timer runs inside that
// dialog's loop, records its echo mode and rejects it so the call returns. mode starts as Normal,
// so if no input dialog is found the Password comparison fails.
void ClassroomTest::accessCodeIsMasked() {
  Messages messages;
  auto app = MakeApp(messages);
  QLineEdit::EchoMode mode = QLineEdit::Normal;
  QTimer::singleShot(0, [&mode] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    mode = dialog->textEchoMode();
    dialog->reject();
  });
  AskConverterAccessCode(&app->mainWindow());
  QCOMPARE(mode, QLineEdit::Password);
}

}  // namespace di1::desktop::test

// QTEST_MAIN creates the application object and runs every private slot; the .moc include supplies
// the meta-object code for the class declared in this file.
QTEST_MAIN(di1::desktop::test::ClassroomTest)
#include "classroom_test.moc"
