#include "desktop/focus_ring.h"

#include <QPainter>

namespace di1::desktop {

FocusRing::FocusRing(QWidget& target, int thickness) : QWidget(target.parentWidget()) {
  setObjectName(QStringLiteral("focusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(target.geometry().adjusted(-thickness, -thickness, thickness, thickness));
  stackUnder(&target);
  hide();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Highlight));
}

}  // namespace di1::desktop
