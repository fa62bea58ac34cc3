// di1sim: the desktop simulator of the instrument's front panel.

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "core/device/data_location.h"
#include "core/shell/startup.h"
#include "desktop/app_icon.h"
#include "desktop/command_line.h"
#include "desktop/desktop_app.h"
#include "desktop/package_options.h"
#include "desktop/screen_grab.h"

namespace {

// Every option group, the same for the text-only answers and a normal start.
void AddOptions(QCommandLineParser& parser) {
  di1::desktop::AddPackageOptions(parser);
  di1::desktop::AddViewOptions(parser);
}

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
  const auto view = di1::desktop::ReadViewOptions(parser);
  if (!view.error.isEmpty()) {
    std::fprintf(stderr, "di1sim: %s\n", qPrintable(view.error));
    return 2;
  }

  QApplication::setApplicationName("ZEraza");
  QApplication::setOrganizationName("di1sim");
  // Ties the windows to the installed desktop entry (its icon in task bars).
  QGuiApplication::setDesktopFileName("org.di1sim.DI1Simulator");

  di1::Host host;
  host.fatal = [](const std::string& text) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(text),
                          QMessageBox::Ok);
    std::exit(1);
  };
  host.warn = [](const std::string& text) {
    QMessageBox::warning(nullptr, QApplication::applicationName(), QString::fromStdString(text),
                         QMessageBox::Ok);
  };

  di1::desktop::DesktopApp desktop(host);
  const std::string dataDir = di1::desktop::DataDirOption(parser);
  desktop.sim().dataDir =
      !dataDir.empty() ? dataDir
                       : di1::FindDataDir(".", QApplication::applicationDirPath().toStdString()).string();
  QApplication::setWindowIcon(desktop.mainWindow().windowIcon());
  desktop.setZoomForThisRun(view.options.zoom);
  // A grab needs no window on the screen.
  desktop.start(view.options.english, view.options.grabFile.isEmpty());

  if (!view.options.grabFile.isEmpty()) {
    const QString error = di1::desktop::GrabMainWindow(desktop, view.options.grabFile);
    if (!error.isEmpty()) std::fprintf(stderr, "di1sim: %s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
  }
  return app.exec();
}
