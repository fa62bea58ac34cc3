#pragma once
// Helpers for the desktop tests: an application whose fatal messages are
// recorded instead of ending the program, started from the data files in the
// working directory (the build folder) where a test needs a running
// instrument.

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "desktop/desktop_app.h"

namespace di1::desktop::test {

struct Messages {
  std::vector<std::string> fatals;
  std::vector<std::string> warnings;
};

// Windows created, nothing started, nothing shown.
std::unique_ptr<DesktopApp> MakeApp(Messages& messages);

// ZEraza.da1 and ZEraza.da2 are in the working directory.
bool DataFilesPresent();

// MakeApp, then the start-up; the main window is shown and active.
std::unique_ptr<DesktopApp> StartApp(Messages& messages);

// Shows the main window of an app that was not started and makes it active.
void ShowMainWindow(DesktopApp& app);

// Delivers a tick of timer `id` now, as its QTimer would.
void FireTimer(DesktopApp& app, TimerId id);

// A child of `window` by object name, failing the test when it is missing.
template <class T>
T* Child(QWidget& window, const char* name) {
  T* child = window.findChild<T*>(QLatin1String(name));
  if (!child) qWarning("no control %s in %s", name, qPrintable(window.objectName()));
  return child;
}

}  // namespace di1::desktop::test

// Skips a test that needs a running instrument when the data files have not
// been built.
#define REQUIRE_DATA_FILES()                                                                \
  do {                                                                                      \
    if (!::di1::desktop::test::DataFilesPresent())                                          \
      QSKIP("needs ZEraza.da1 and ZEraza.da2 in the working directory (the build folder)"); \
  } while (false)
