// di1sim: the desktop simulator of the DI1 front panel.

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>
#include <iostream>

#include "core/device/data_location.h"
#include "core/package_info.h"
#include "desktop/app_icon.h"
#include "desktop/command_line.h"
#include "desktop/desktop_app.h"

namespace {

std::vector<std::string> ArgumentsOf(const QStringList& arguments) {
  std::vector<std::string> args;
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version answer before the window system is reached, so they
  // work without a display too.
  const di1::desktop::DesktopOptions early = di1::desktop::ParseDesktopOptions({argv + 1, argv + argc});
  if (early.showHelp) {
    std::cout << di1::desktop::DesktopHelpText();
    return 0;
  }
  if (early.showVersion) {
    std::cout << "di1sim " << di1::kPackageVersion << "\n";
    return 0;
  }

  // Whole-number scale factors keep the 1-bit display crisp on high-DPI screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  QApplication::setApplicationName("ZEraza");
  QApplication::setOrganizationName("di1sim");
  QApplication::setApplicationVersion(di1::kPackageVersion);
  // Ties the windows to the installed desktop entry (its icon in task bars).
  QGuiApplication::setDesktopFileName("org.di1sim.DI1Simulator");

  // Qt has taken its own options (-platform, -style, ...) out by now.
  const di1::desktop::DesktopOptions options = di1::desktop::ParseDesktopOptions(ArgumentsOf(QApplication::arguments()));
  if (!options.error.empty()) {
    std::cerr << "di1sim: " << options.error << "\n" << di1::desktop::DesktopHelpText();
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
  desktop.sim().dataDir = !options.dataDir.empty()
                              ? options.dataDir
                              : di1::FindDataDir(".", QApplication::applicationDirPath().toStdString()).string();
  QApplication::setWindowIcon(desktop.mainWindow().windowIcon());
  desktop.start();
  return app.exec();
}
