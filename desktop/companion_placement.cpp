/*
 * Works out companion window frames beside the main window, and the shift that keeps the whole
 * group on the work area. BesideFrame gives a rule's unshifted frame, and ClampedTopLeft pulls a
 * rectangle into an area. PlaceBeside tries the rule's side and then the opposite side, each time
 * checking that the union of the main window, the existing companions and the new frame fits
 * before moving them all by one shift.
 */
#include "desktop/companion_placement.h"

#include <algorithm>

#include "desktop/twips.h"

namespace di1::desktop {
namespace {

bool Fits(const QRect& frame, const QRect& area) {
  return frame.width() <= area.width() && frame.height() <= area.height();
}

// The bounding rectangle of all frames, whose size decides whether the group fits at all.
QRect Union(const QRect& main, const std::vector<QRect>& others, const QRect& companion) {
  QRect group = main.united(companion);
  for (const QRect& other : others) group = group.united(other);
  return group;
}

// The opposite side gets offset 0, so the companion sits directly against the main window there.
BesideRule OtherSide(const BesideRule& rule) {
  BesideRule other = rule;
  other.side = rule.side == Side::Left ? Side::Right : Side::Left;
  other.offsetTwips = 0;
  return other;
}

}  // namespace

QRect BesideFrame(const BesideRule& rule, const QRect& main, QSize size, int zoom) {
  int x = 0;
  if (rule.side == Side::Left) {
    x = main.left() - size.width();
    // x starts just left of the main frame, and the offset can only push it further left: with
    // main left 1000, width 200 and a scaled offset of 500, x = min(800, 500) = 500.
    if (rule.offsetTwips > 0) x = std::min(x, main.left() - Px(rule.offsetTwips) * zoom);
  } else {
    x = main.left() + main.width();
    // On the right, x starts just past the main frame's right edge, and the offset can only push
    // it further right.
    if (rule.offsetTwips > 0) x = std::max(x, main.left() + Px(rule.offsetTwips) * zoom);
  }
  const int y = rule.levelWithBottom ? main.top() + main.height() - size.height()
                                     : main.top() + Px(rule.topTwips) * zoom;
  return QRect(QPoint(x, y), size);
}

QPoint ClampedTopLeft(const QRect& frame, const QRect& area) {
  // min keeps the far edge inside, and max is applied last, so a frame larger than the area keeps
  // its top-left corner in it.
  const int x = std::max(area.left(), std::min(frame.x(), area.x() + area.width() - frame.width()));
  const int y = std::max(area.top(), std::min(frame.y(), area.y() + area.height() - frame.height()));
  return {x, y};
}

Placement PlaceBeside(const BesideRule& rule, const QRect& main, const std::vector<QRect>& others, QSize size,
                      int zoom, const QRect& area) {
  for (const BesideRule& r : {rule, OtherSide(rule)}) {
    const QRect companion = BesideFrame(r, main, size, zoom);
    const QRect group = Union(main, others, companion);
    if (!Fits(group, area)) continue;
    const QPoint shift = ClampedTopLeft(group, area) - group.topLeft();
    // The same shift applies to the main window and the earlier companions through groupShift.
    return {shift, companion.translated(shift)};
  }
  // Too large together: the panel stays reachable, the companion lies on the
  // screen beside it as far as it can.
  const QPoint shift = ClampedTopLeft(main, area) - main.topLeft();
  const QRect companion = BesideFrame(rule, main, size, zoom).translated(shift);
  return {shift, QRect(ClampedTopLeft(companion, area), size)};
}

QPoint CentredTopLeft(QSize frame, const QRect& screen, const QRect& work) {
  // Integer division drops the fraction: a 801-wide frame on a 1920-wide screen at x 0 gets left
  // (1920 - 801) / 2 = 559.
  const QPoint centred(screen.x() + (screen.width() - frame.width()) / 2,
                       screen.y() + (screen.height() - frame.height()) / 2);
  return ClampedTopLeft(QRect(centred, frame), work);
}

}  // namespace di1::desktop
