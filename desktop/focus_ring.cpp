/*
 * A sibling of its target in the same parent, set a fixed thickness around the target's geometry,
 * stacked under it and filled with the highlight colour, so only the outer band shows.
 */
#include "desktop/focus_ring.h"

#include <QPainter>

namespace di1::desktop {

FocusRing::FocusRing(QWidget& target, int thickness) : QWidget(target.parentWidget()), target_(target) {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  follow(thickness);
  stackUnder(&target);
  // It stays hidden until a caller shows it.
  hide();
}

void FocusRing::follow(int thickness) {
  setGeometry(target_.geometry().adjusted(-thickness, -thickness, thickness, thickness));
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

}  // namespace di1::desktop
