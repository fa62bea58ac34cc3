#pragma once

#include <QMainWindow>

#include "core/simulator.h"

namespace di1::desktop {

// The instrument's front: placeholder until the panel lands.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(Simulator& sim, QWidget* parent = nullptr);

 private:
  Simulator& sim_;
};

}  // namespace di1::desktop
