// di1sim: the desktop simulator of the DI1 front panel.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "core/shell/startup.h"
#include "desktop/app_icon.h"
#include "desktop/command_line.h"
#include "desktop/desktop_app.h"
#include "desktop/screen_grab.h"

int main(int argc, char** argv) {
  // Whole-number scale factors keep the 1-bit display crisp on high-DPI screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationName("ZEraza");
  QApplication::setOrganizationName("di1sim");

  QCommandLineParser parser;
  di1::desktop::AddViewOptions(parser);
  parser.process(app);
  const auto view = di1::desktop::ReadViewOptions(parser);
  if (!view.error.isEmpty()) {
    std::fprintf(stderr, "di1sim: %s\n", qPrintable(view.error));
    return 2;
  }

  di1::Host host;
  host.fatal = [](const std::string& text) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok);
    std::exit(1);
  };
  host.warn = [](const std::string& text) {
    QMessageBox::warning(nullptr, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok);
  };

  di1::desktop::DesktopApp desktop(host);
  QApplication::setWindowIcon(desktop.mainWindow().windowIcon());
  desktop.start();
  if (view.options.english) desktop.bridge().call(di1::mnuEnglisch_Click);

  if (!view.options.grabFile.isEmpty()) {
    const QString error = di1::desktop::GrabMainWindow(desktop, view.options.grabFile);
    if (!error.isEmpty()) std::fprintf(stderr, "di1sim: %s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
  }
  return app.exec();
}
