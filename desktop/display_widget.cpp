#include "desktop/display_widget.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "desktop/key_map.h"
#include "desktop/panel_zoom.h"
#include "desktop/screen_image.h"

namespace di1::desktop {

DisplayWidget::DisplayWidget(Display& display, QWidget* parent) : QWidget(parent), display_(display) {
  const QRect area = drawingArea();
  setFixedSize(area.width() + 2 * area.x(), area.height() + 2 * area.y());
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayWidget::setZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  screen_ = QImage();
  const QRect area = drawingArea();
  setFixedSize(area.width() + 2 * area.x(), area.height() + 2 * area.y());
  update();
}

int DisplayWidget::devicePixelsPerDot() const { return DevicePixelsPerDot(zoom_, devicePixelRatioF()); }

int DisplayWidget::borderBand() const {
  return std::max(1, qRound(kBorder / 2.0 * PanelScale(zoom_, devicePixelRatioF())));
}

QRect DisplayWidget::drawingArea() const {
  // The fewest logical pixels that hold the image at whole device pixels.
  const qreal ratio = devicePixelRatioF();
  const int dot = devicePixelsPerDot();
  auto logical = [&](int dots) { return static_cast<int>(std::ceil(dots * dot / ratio - 1e-6)); };
  const int border = 2 * borderBand();
  return QRect(border, border, logical(Display::kWidth), logical(Display::kHeight));
}

QPointF DisplayWidget::imageOrigin() const {
  const qreal ratio = devicePixelRatioF();
  const QRect area = drawingArea();
  const int dot = devicePixelsPerDot();
  // Whole device pixels from the area's corner, the rest shared out evenly.
  const int restX = static_cast<int>(std::floor(area.width() * ratio + 1e-6)) - Display::kWidth * dot;
  const int restY = static_cast<int>(std::floor(area.height() * ratio + 1e-6)) - Display::kHeight * dot;
  return QPointF(area.x() + (restX / 2) / ratio, area.y() + (restY / 2) / ratio);
}

const QImage& DisplayWidget::ensureScreenImage() {
  const int dot = devicePixelsPerDot();
  // A new zoom, or another screen with another scale factor: all afresh.
  if (screen_.isNull() || screen_.width() != Display::kWidth * dot ||
      screen_.devicePixelRatio() != devicePixelRatioF()) {
    screen_ = MakeScreenImage(display_, dot);
    screen_.setDevicePixelRatio(devicePixelRatioF());
  }
  return screen_;
}

void DisplayWidget::syncFromCore() {
  const Rect changed = TakeChangedRect(display_);
  if (changed.Empty()) return;
  if (!screen_.isNull() && screen_.devicePixelRatio() == devicePixelRatioF())
    ConvertToScreenImage(display_, changed, devicePixelsPerDot(), screen_);
  const QPointF origin = imageOrigin();
  const qreal step = qreal(devicePixelsPerDot()) / devicePixelRatioF();
  const QRectF dirty(origin.x() + changed.x * step, origin.y() + changed.y * step, changed.w * step,
                     changed.h * step);
  update(dirty.toAlignedRect());
}

void DisplayWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintArea(painter, event->rect());
}

void DisplayWidget::paintArea(QPainter& painter, const QRect& rect) {
  const QImage& image = ensureScreenImage();
  const QRect dirty = rect.intersected(drawingArea());
  if (!dirty.isEmpty()) {
    const QPointF origin = imageOrigin();
    const qreal ratio = devicePixelRatioF();
    const QRectF covered(origin, QSizeF(image.size()) / ratio);
    // The rest around a centred image, where there is one.
    if (!covered.contains(QRectF(dirty))) painter.fillRect(dirty, kBackground);
    const QRectF source = QRectF((dirty.topLeft() - origin) * ratio, QSizeF(dirty.size()) * ratio)
                              .intersected(QRectF(image.rect()));
    // Pixel for pixel: the image is already at device resolution.
    if (!source.isEmpty())
      painter.drawImage(QRectF(origin + source.topLeft() / ratio, source.size() / ratio), image, source);
  }
  if (!drawingArea().contains(rect)) paintBorder(painter);
}

// A sunken edge: shadow above and left, light below and right.
void DisplayWidget::paintBorder(QPainter& painter) {
  const int w = width();
  const int h = height();
  const int z = borderBand();
  auto band = [&painter](int x, int y, int bw, int bh, const QColor& colour) {
    painter.fillRect(x, y, bw, bh, colour);
  };
  const QColor outerShadow(128, 128, 128), innerShadow(64, 64, 64);
  const QColor outerLight(255, 255, 255), innerLight(212, 208, 200);
  band(0, 0, w - z, z, outerShadow);
  band(0, 0, z, h - z, outerShadow);
  band(z, z, w - 3 * z, z, innerShadow);
  band(z, z, z, h - 3 * z, innerShadow);
  band(0, h - z, w, z, outerLight);
  band(w - z, 0, z, h, outerLight);
  band(z, h - 2 * z, w - 2 * z, z, innerLight);
  band(w - 2 * z, z, z, h - 2 * z, innerLight);
}

void DisplayWidget::keyPressEvent(QKeyEvent* event) {
  const QString key = PanelKeyName(event->key(), event->modifiers());
  if (key.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  emit keyPressed(key);
}

void DisplayWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  emit focusChanged(true);
}

void DisplayWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  emit focusChanged(false);
}

}  // namespace di1::desktop
