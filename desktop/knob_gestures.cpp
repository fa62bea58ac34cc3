/*
 * Turns mouse wheel and drag events into knob steps by filtering the events of the knob's parent
 * and of the display area. The wheel adds its angle deltas to a rest and emits one step for each
 * full notch. A left press on the knob circle starts a drag: each move adds the angle turned about
 * the knob's centre, and one step is emitted for each 15 degrees. What is left over in either rest
 * carries on to the next event.
 */
#include "desktop/knob_gestures.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

namespace di1::desktop {
namespace {

constexpr double kPi = 3.14159265358979;

}  // namespace

KnobGestures::KnobGestures(QWidget& knob, QWidget& display) : QObject(&knob), knob_(knob), display_(display) {
  // The parent is watched rather than the knob, because the knob lets mouse events through to it.
  // The filter is a child of the knob, so it is deleted along with it.
  knob.parentWidget()->installEventFilter(this);
  display.installEventFilter(this);
}

bool KnobGestures::onKnob(QPointF pos) const {
  const QRectF box = knob_.geometry();
  // The position and the knob's geometry are both in the parent's coordinates. The hit area is the
  // circle inscribed in the box: a 40 by 30 box gives radius 15 around its centre.
  const double radius = std::min(box.width(), box.height()) / 2;
  const QPointF d = pos - box.center();
  return d.x() * d.x() + d.y() * d.y() <= radius * radius;
}

void KnobGestures::wheel(int delta, bool tens) {
  // Example: a fine wheel sending 40 three times reaches 120 on the third event, emits one step
  // and leaves 0; a delta of -130 emits one step down and keeps -10.
  wheelRest_ += delta;
  while (wheelRest_ >= kWheelNotch) {
    wheelRest_ -= kWheelNotch;
    emit stepped(+1, tens);
  }
  while (wheelRest_ <= -kWheelNotch) {
    wheelRest_ += kWheelNotch;
    emit stepped(-1, tens);
  }
}

bool KnobGestures::eventFilter(QObject* watched, QEvent* event) {
  const bool onDisplay = watched == &display_;
  const bool onFace = watched == knob_.parentWidget();
  if (!onDisplay && !onFace) return false;
  switch (event->type()) {
    case QEvent::Wheel: {
      auto* e = static_cast<QWheelEvent*>(event);
      // Over the panel face, a wheel counts only over the knob; over the display area, any wheel
      // counts.
      if (onFace && !onKnob(e->position())) return false;
      // Some systems turn a wheel with Shift held into a sideways one.
      const QPoint angle = e->angleDelta();
      // The vertical delta is used when it is non-zero, otherwise the horizontal one.
      wheel(angle.y() != 0 ? angle.y() : angle.x(), e->modifiers().testFlag(Qt::ShiftModifier));
      e->accept();
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* e = static_cast<QMouseEvent*>(event);
      if (!onFace || e->button() != Qt::LeftButton || !onKnob(e->position())) return false;
      const QPointF d = e->position() - QRectF(knob_.geometry()).center();
      dragging_ = true;
      // Angle in degrees, -180..180; it is the reference the next move measures its turn from.
      lastAngle_ = std::atan2(d.y(), d.x()) * 180 / kPi;
      dragRest_ = 0;
      return true;
    }
    case QEvent::MouseMove: {
      if (!onFace || !dragging_) return false;
      auto* e = static_cast<QMouseEvent*>(event);
      const QPointF d = e->position() - QRectF(knob_.geometry()).center();
      // At the exact centre the angle is undefined, so the move is taken without touching the
      // reference.
      if (d.x() == 0 && d.y() == 0) return true;
      const double angle = std::atan2(d.y(), d.x()) * 180 / kPi;
      double turn = angle - lastAngle_;
      // Wrapped into (-180, 180]: a move from 170 to -170 degrees counts as +20, not -340.
      if (turn > 180) turn -= 360;
      if (turn <= -180) turn += 360;
      lastAngle_ = angle;
      // y grows downwards: a growing angle is clockwise, to the right.
      dragRest_ += turn;
      while (dragRest_ >= kDragStepDegrees) {
        dragRest_ -= kDragStepDegrees;
        emit stepped(+1, false);
      }
      while (dragRest_ <= -kDragStepDegrees) {
        dragRest_ += kDragStepDegrees;
        emit stepped(-1, false);
      }
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!onFace || !dragging_) return false;
      dragging_ = false;
      return true;
    default:
      return false;
  }
}

}  // namespace di1::desktop
