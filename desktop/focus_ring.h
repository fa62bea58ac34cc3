#pragma once
// A frame just outside the display area that shows whether the display
// has the keyboard focus (and so takes the panel's keys). It lies under the
// display, so only its outer ring shows, and lets the mouse through.

#include <QWidget>

namespace di1::desktop {

class FocusRing : public QWidget {
  Q_OBJECT
 public:
  // Sits `thickness` pixels around `target`'s geometry in their common parent.
  FocusRing(QWidget& target, int thickness);

  // Takes the target's geometry again, `thickness` pixels around it (after a
  // zoom, whose scale the target's size need not follow exactly).
  void follow(int thickness);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget& target_;
};

}  // namespace di1::desktop
