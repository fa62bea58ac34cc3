#include "desktop/display_widget.h"

#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

#include "desktop/key_map.h"

namespace di1::desktop {

DisplayWidget::DisplayWidget(Display& display, QWidget* parent) : QWidget(parent), display_(display) {
  setFixedSize(Display::kWidth + 2 * kBorder, Display::kHeight + 2 * kBorder);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayWidget::syncFromCore() {
  const Rect changed = TakeChangedRect(display_);
  if (changed.Empty()) return;
  update(QRect(changed.x + kBorder, changed.y + kBorder, changed.w, changed.h));
}

void DisplayWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Whole-number scaling only, pixel for pixel: no smoothing of the 1-bit image.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect area(kBorder, kBorder, Display::kWidth, Display::kHeight);
  const QRect dirty = event->rect().intersected(area);
  if (!dirty.isEmpty()) {
    QImage image(dirty.size(), QImage::Format_RGB32);
    const QRgb ink = kInk.rgb();
    const QRgb background = kBackground.rgb();
    for (int y = 0; y < dirty.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      const int dy = dirty.y() - kBorder + y;
      for (int x = 0; x < dirty.width(); ++x)
        line[x] = Ink(display_, dirty.x() - kBorder + x, dy) ? ink : background;
    }
    painter.drawImage(dirty.topLeft(), image);
  }
  paintBorder(painter);
}

// A sunken edge: shadow above and left, light below and right.
void DisplayWidget::paintBorder(QPainter& painter) {
  const int w = width();
  const int h = height();
  painter.setPen(QColor(128, 128, 128));
  painter.drawLine(0, 0, w - 2, 0);
  painter.drawLine(0, 0, 0, h - 2);
  painter.setPen(QColor(64, 64, 64));
  painter.drawLine(1, 1, w - 3, 1);
  painter.drawLine(1, 1, 1, h - 3);
  painter.setPen(QColor(255, 255, 255));
  painter.drawLine(0, h - 1, w - 1, h - 1);
  painter.drawLine(w - 1, 0, w - 1, h - 1);
  painter.setPen(QColor(212, 208, 200));
  painter.drawLine(1, h - 2, w - 2, h - 2);
  painter.drawLine(w - 2, 1, w - 2, h - 2);
}

void DisplayWidget::keyPressEvent(QKeyEvent* event) {
  const int code = VirtualKeyCode(event->key(), event->modifiers());
  if (code == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  emit keyPressed(code);
}

}  // namespace di1::desktop
