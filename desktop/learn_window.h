#pragma once
// The learn window: a topic list and eleven lessons in German and English,
// read beside the panel while the pilot follows their steps on it.

#include <QWidget>

#include "core/simulator.h"

namespace di1::desktop {

class LearnWindow : public QWidget {
  Q_OBJECT
 public:
  // `focusTarget` is the main window's display area: the keyboard focus goes
  // back there after every button of this window.
  LearnWindow(Simulator& sim, QWidget* focusTarget, QWidget* parent = nullptr);

  // The menu item: shows the topic list, places the window just right of
  // `mainWindow` (6150 twips from its left edge, level with its top) and shows it.
  void openFromMenu(QWidget* mainWindow);

 private:
  Simulator& sim_;
  QWidget* focusTarget_;
};

}  // namespace di1::desktop
