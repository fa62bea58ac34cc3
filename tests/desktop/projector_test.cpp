// The projector view says how to leave it, in the panel's language, for a
// few seconds after each entry, and keeps saying it in its tooltip.

#include <QAction>
#include <QImage>
#include <QTest>

#include "tests/desktop/desktop_fixture.h"

namespace di1::desktop::test {

// No fixture is shared between the slots: each one builds its own app or window, so they may run
// in any order.
class ProjectorTest : public QObject {
  Q_OBJECT
 private slots:
  void entryShowsTheLeaveHintInThePanelLanguage_data();
  void entryShowsTheLeaveHintInThePanelLanguage();
  void hintIsDrawnAndGoesAwayButTheTooltipStays();
};

void ProjectorTest::entryShowsTheLeaveHintInThePanelLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("hint");
  // An empty language name triggers no menu action, so this row checks the hint in the language
  // the panel starts with.
  QTest::newRow("German") << ""
                          << "F11 oder Doppelklick beendet die Projektoransicht";
  QTest::newRow("English") << "mnuEnglisch"
                           << "F11 or a double-click leaves the projector view";
}

void ProjectorTest::entryShowsTheLeaveHintInThePanelLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, hint);
  REQUIRE_DATA_FILES();
  Messages messages;
  auto app = StartApp(messages);
  // The language is switched before the projector opens, so the hint is built in the chosen
  // language when the view is entered.
  if (!language.isEmpty()) app->mainWindow().findChild<QAction*>(language)->trigger();
  app->mainWindow().findChild<QAction*>("mnuProjector")->trigger();
  ProjectorWindow* projector = app->projectorWindow();
  QVERIFY(projector && projector->isVisible());
  QCOMPARE(projector->toolTip(), hint);
  QVERIFY(projector->leaveHintShown());
}

void ProjectorTest::hintIsDrawnAndGoesAwayButTheTooltipStays() {
  Display display;
  ProjectorWindow projector(display);
  projector.resize(800, 600);
  // The window is never shown; grab() still renders it, which gives the image without the hint to
  // compare against.
  const QImage plain = projector.grab().toImage();
  projector.showLeaveHint(true);
  QVERIFY(projector.grab().toImage() != plain);
  // The hint disappears on a timer of kHintMs, and the extra 2000 ms is slack for slow test
  // machines; once it is gone the drawing must match the plain image exactly.
  QTRY_VERIFY_WITH_TIMEOUT(!projector.leaveHintShown(), ProjectorWindow::kHintMs + 2000);
  QCOMPARE(projector.grab().toImage(), plain);
  // The tooltip keeps the same text as the hint after the drawn hint is gone.
  QCOMPARE(projector.toolTip(), ProjectorWindow::LeaveHint(true));
}

}  // namespace di1::desktop::test

QTEST_MAIN(di1::desktop::test::ProjectorTest)
#include "projector_test.moc"
