#include "desktop/main_window.h"

#include "core/shell/startup.h"

namespace di1::desktop {

MainWindow::MainWindow(Simulator& sim, QWidget* parent) : QMainWindow(parent), sim_(sim) {
  setWindowTitle(QString::fromStdString(MainWindowCaption(sim_)));
  resize(404, 511);
}

}  // namespace di1::desktop
