#pragma once
// The knob worked with the mouse: each wheel notch over the display area or
// the knob is one step (ten with Shift), and a drag around the knob's
// centre turns it one step per 15 degrees, clockwise to the right. Fine
// wheels that send parts of a notch add up to whole notches. The steps are
// announced one at a time, for the knob buttons' own handlers to act on.

#include <QObject>
#include <QPointF>

class QWidget;

namespace di1::desktop {

class KnobGestures : public QObject {
  Q_OBJECT
 public:
  static constexpr int kWheelNotch = 120;  // angle delta of one notch (1/8 degree units)
  static constexpr double kDragStepDegrees = 15.0;

  // `knob` is the knob circle (it lets mouse events through to its parent);
  // `display` the display area.
  KnobGestures(QWidget& knob, QWidget& display);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // One step: +1 or -1, times ten when `tens`.
  void stepped(int direction, bool tens);

 private:
  bool onKnob(QPointF posInParent) const;
  void wheel(int delta, bool tens);

  QWidget& knob_;
  QWidget& display_;
  int wheelRest_ = 0;
  bool dragging_ = false;
  double lastAngle_ = 0;
  double dragRest_ = 0;
};

}  // namespace di1::desktop
