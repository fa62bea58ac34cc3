/*
 * Renders its SVG resource antialiased, stretched to the widget's whole rect on each paint.
 */
#include "desktop/svg_picture.h"

#include <QPainter>

namespace di1::desktop {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), renderer_(resource) {}

void SvgPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer_.render(&painter, QRectF(rect()));
}

}  // namespace di1::desktop
