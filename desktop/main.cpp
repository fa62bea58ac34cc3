// di1sim: the desktop simulator of the DI1 front panel.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdlib>

#include "core/device/data_location.h"
#include "desktop/app_icon.h"
#include "desktop/desktop_app.h"
#include "desktop/package_options.h"

namespace {

// Every option group, the same for the text-only answers and a normal start.
void AddOptions(QCommandLineParser& parser) { di1::desktop::AddPackageOptions(parser); }

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer before the window system is reached, so they
  // work without a display too.
  if (di1::desktop::AsksOnlyForText(argc, argv)) {
    QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    AddOptions(parser);
    parser.process(core);  // prints the help and exits, or stops at a bad option
    if (di1::desktop::PrintVersionIfAsked(parser)) return 0;
  }

  // Whole-number scale factors keep the 1-bit display crisp on high-DPI screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  // Parsed before the application takes its window-title name, so a bad
  // option's message begins with the program's name.
  QCommandLineParser parser;
  AddOptions(parser);
  parser.process(app);

  QApplication::setApplicationName("ZEraza");
  QApplication::setOrganizationName("di1sim");
  // Ties the windows to the installed desktop entry (its icon in task bars).
  QGuiApplication::setDesktopFileName("org.di1sim.DI1Simulator");

  di1::Host host;
  host.fatal = [](const std::string& text) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok);
    std::exit(1);
  };
  host.warn = [](const std::string& text) {
    QMessageBox::warning(nullptr, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok);
  };

  di1::desktop::DesktopApp desktop(host);
  const std::string dataDir = di1::desktop::DataDirOption(parser);
  desktop.sim().dataDir = !dataDir.empty()
                              ? dataDir
                              : di1::FindDataDir(".", QApplication::applicationDirPath().toStdString()).string();
  QApplication::setWindowIcon(desktop.mainWindow().windowIcon());
  desktop.start();
  return app.exec();
}
