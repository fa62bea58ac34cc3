/*
 * Builds test apps whose fatal and warning messages are collected in a Messages record, optionally
 * starts them, and makes the main window active. It also checks for the data files and fires the
 * app's timers by hand.
 */
#include "tests/desktop/desktop_fixture.h"

#include <QApplication>
#include <QFileInfo>

namespace di1::desktop::test {

std::unique_ptr<DesktopApp> MakeApp(Messages& messages) {
  Host host;
  // The lambdas hold a reference to `messages`, so the Messages object must outlive the app.
  host.fatal = [&messages](const std::string& text) { messages.fatals.push_back(text); };
  host.warn = [&messages](const std::string& text) { messages.warnings.push_back(text); };
  return std::make_unique<DesktopApp>(host);
}

bool DataFilesPresent() {
  // Relative names are resolved against the current working directory.
  return QFileInfo::exists(QStringLiteral("ZEraza.da1")) && QFileInfo::exists(QStringLiteral("ZEraza.da2"));
}

std::unique_ptr<DesktopApp> StartApp(Messages& messages) {
  auto app = MakeApp(messages);
  app->start();
  // If activation times out, this only warns and does not fail the test.
  QApplication::setActiveWindow(&app->mainWindow());
  if (!QTest::qWaitForWindowActive(&app->mainWindow())) qWarning("main window not active");
  return app;
}

void ShowMainWindow(DesktopApp& app) {
  app.mainWindow().show();
  QApplication::setActiveWindow(&app.mainWindow());
  if (!QTest::qWaitForWindowActive(&app.mainWindow())) qWarning("main window not active");
}

// Emits the timer's timeout at once, without waiting for its interval.
void FireTimer(DesktopApp& app, TimerId id) { QMetaObject::invokeMethod(&app.timers().timer(id), "timeout"); }

}  // namespace di1::desktop::test
