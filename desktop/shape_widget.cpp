#include "desktop/shape_widget.h"

#include <QPainter>
#include <algorithm>

namespace di1::desktop {

ShapeWidget::ShapeWidget(Kind kind, QColor outline, QColor fill, QWidget* parent)
    : QWidget(parent), kind_(kind), outline_(outline), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(outline_, 1));
  painter.setBrush(fill_.isValid() ? QBrush(fill_) : Qt::NoBrush);
  if (kind_ == Kind::Rectangle) {
    painter.drawRect(0, 0, width() - 1, height() - 1);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const int side = std::min(width(), height());
  const QRectF box((width() - side) / 2.0 + 0.5, (height() - side) / 2.0 + 0.5, side - 1, side - 1);
  painter.drawEllipse(box);
}

}  // namespace di1::desktop
