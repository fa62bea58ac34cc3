#pragma once
// The projector view: the display alone on a full screen, at the largest
// whole number of screen pixels per display pixel that fits, centred on a
// dark surround. The panel's keys still go to the instrument; F11 or a
// double-click leaves it.

#include <QWidget>

#include "core/lcd/display.h"

namespace di1::desktop {

class ProjectorWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectorWindow(const Display& display);

  // Screen pixels per display pixel for a window of `size` device pixels.
  static int ScaleFor(QSize size);

 signals:
  void keyPressed(const QString& key);
  void leaveRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const Display& display_;
};

}  // namespace di1::desktop
