// di1sim: the desktop simulator of the DI1 front panel.

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "desktop/app_icon.h"
#include "desktop/desktop_app.h"

int main(int argc, char** argv) {
  // Whole-number scale factors keep the 1-bit display crisp on high-DPI screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationName("ZEraza");
  QApplication::setOrganizationName("di1sim");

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
  return app.exec();
}
