#include "desktop/shape_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "desktop/device_pixels.h"

namespace di1::desktop {

ShapeWidget::ShapeWidget(Kind kind, QColor outline, QColor fill, QWidget* parent)
    : QWidget(parent), kind_(kind), outline_(outline), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

// The face is large and antialiased, and whatever changes above it (the
// status text) makes it paint that part again: its picture is drawn once per
// size and scale factor, and each repaint copies the part it needs.
void ShapeWidget::paintEvent(QPaintEvent* event) {
  if (!OnWholeDevicePixels(*this)) {
    QPainter painter(this);
    drawShape(painter);
    return;
  }
  const qreal ratio = devicePixelRatioF();
  if (picture_.size() != size() * ratio || picture_.devicePixelRatio() != ratio) {
    picture_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(Qt::transparent);
    QPainter onPicture(&picture_);
    drawShape(onPicture);
  }
  QPainter painter(this);
  const QRect dirty = event->rect();
  painter.drawImage(
      QRectF(dirty), picture_,
      QRectF(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio));
}

void ShapeWidget::drawShape(QPainter& painter) const {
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
