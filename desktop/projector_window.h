#pragma once
// The projector view: the display alone on a full screen, at the largest
// whole number of screen pixels per display pixel that fits, centred on a
// dark surround. The panel's keys still go to the instrument; F11 or a
// double-click leaves it, which a hint at the bottom says for a few seconds
// after each entry (and the tooltip for as long as it is open).

#include <QTimer>
#include <QWidget>

#include "core/lcd/display.h"

namespace di1::desktop {

class ProjectorWindow : public QWidget {
  Q_OBJECT
 public:
  explicit ProjectorWindow(const Display& display);

  // Screen pixels per display pixel for a window of `size` device pixels.
  static int ScaleFor(QSize size);

  // How to leave, in the panel's language.
  static QString LeaveHint(bool english);

  // Shows the hint for kHintMs from now and sets it as the tooltip.
  void showLeaveHint(bool english);
  bool leaveHintShown() const { return hintTimer_.isActive(); }

  static constexpr int kHintMs = 4000;

 signals:
  void keyPressed(const QString& key);
  void leaveRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  const Display& display_;
  QTimer hintTimer_;
};

}  // namespace di1::desktop
