#include "desktop/learn_window.h"

// Placeholder until the tutorial lands.
namespace di1::desktop {

LearnWindow::LearnWindow(Simulator& sim, QWidget* focusTarget, QWidget* parent)
    : QWidget(parent), sim_(sim), focusTarget_(focusTarget) {
  setWindowTitle("Lernen");
}

void LearnWindow::openFromMenu(QWidget* mainWindow) {
  sim_.logic.lessonNo = 0;
  move(mainWindow->x() + 410, mainWindow->y());
  show();
  if (focusTarget_) focusTarget_->setFocus();
}

}  // namespace di1::desktop
