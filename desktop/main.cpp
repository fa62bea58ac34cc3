// di1sim: the desktop simulator of the DI1 front panel.

#include <QApplication>
#include <QMessageBox>

#include "core/shell/startup.h"
#include "desktop/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("ZEraza");

  di1::Host host;
  host.fatal = [](const std::string& text) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(text));
    std::exit(1);
  };
  host.warn = [](const std::string& text) {
    QMessageBox::warning(nullptr, QApplication::applicationName(), QString::fromStdString(text));
  };
  auto sim = di1::MakeSimulator(host);
  di1::StartSimulator(*sim);

  di1::desktop::MainWindow window(*sim);
  window.show();
  return app.exec();
}
