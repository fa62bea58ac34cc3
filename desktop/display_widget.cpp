/*
 * The widget sizes itself from a Placement worked out for the current zoom and scale factor, and
 * keeps a screen image at device resolution converted from the core's bits. syncFromCore converts
 * only the changed rectangle and schedules a repaint of its logical area. Painting copies image
 * pixels one for one, fills any rest around the image and draws the sunken border. Keys with a
 * panel name leave as keyPressed signals.
 */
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
  // The drawing area plus an equal margin on each side for the border.
  setFixedSize(area.width() + 2 * area.x(), area.height() + 2 * area.y());
  setFocusPolicy(Qt::StrongFocus);
  // paintArea covers every pixel of the rectangle it is given, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DisplayWidget::setZoom(int zoom) {
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // A null image is converted again, at the new dot size, by the next paint.
  screen_ = QImage();
  const QRect area = drawingArea();
  setFixedSize(area.width() + 2 * area.x(), area.height() + 2 * area.y());
  update();
}

// With dot 4 and ratio 3.5, a width of 205 dots needs ceil(820 / 3.5) = 235 logical pixels, which
// is 822 device pixels; the rest of 2 moves the origin one device pixel right.
DisplayWidget::Placement DisplayWidget::MakePlacement(int zoom, qreal ratio) {
  Placement g;
  g.zoom = zoom;
  g.ratio = ratio;
  g.dot = DevicePixelsPerDot(zoom, ratio);
  // Half the 2-pixel border at the current scale, at least 1 logical pixel; two bands make up the
  // border.
  g.borderBand = std::max(1, qRound(kBorder / 2.0 * PanelScale(zoom, ratio)));
  // The fewest logical pixels that hold the image at whole device pixels.
  auto logical = [&](int dots) { return static_cast<int>(std::ceil(dots * g.dot / ratio - 1e-6)); };
  const int border = 2 * g.borderBand;
  g.area = QRect(border, border, logical(Display::kWidth), logical(Display::kHeight));
  // Whole device pixels from the area's corner, the rest shared out evenly.
  const int restX = static_cast<int>(std::floor(g.area.width() * ratio + 1e-6)) - Display::kWidth * g.dot;
  const int restY = static_cast<int>(std::floor(g.area.height() * ratio + 1e-6)) - Display::kHeight * g.dot;
  g.origin = QPointF(g.area.x() + (restX / 2) / ratio, g.area.y() + (restY / 2) / ratio);
  return g;
}

// Placement is recomputed only when the zoom or the screen's ratio differs from the cached one;
// the member is mutable so that this const accessor can refresh it.
const DisplayWidget::Placement& DisplayWidget::placement() const {
  const qreal ratio = devicePixelRatioF();
  if (placement_.zoom != zoom_ || placement_.ratio != ratio) placement_ = MakePlacement(zoom_, ratio);
  return placement_;
}

int DisplayWidget::devicePixelsPerDot() const { return placement().dot; }

QRect DisplayWidget::drawingArea() const { return placement().area; }

const QImage& DisplayWidget::ensureScreenImage() {
  const Placement& g = placement();
  // A new zoom, or another screen with another scale factor: all afresh.
  if (screen_.isNull() || screen_.width() != Display::kWidth * g.dot ||
      screen_.devicePixelRatio() != g.ratio) {
    screen_ = MakeScreenImage(display_, g.dot);
    // With the ratio set, the image's logical size matches the drawing area.
    screen_.setDevicePixelRatio(g.ratio);
  }
  return screen_;
}

void DisplayWidget::syncFromCore() {
  const Rect changed = TakeChangedRect(display_);
  // An empty change needs neither a conversion nor a repaint.
  if (changed.Empty()) return;
  const Placement& g = placement();
  // Only an image at the current dot size and ratio is patched; otherwise ensureScreenImage
  // rebuilds it whole at the next paint.
  if (!screen_.isNull() && screen_.devicePixelRatio() == g.ratio &&
      screen_.width() == Display::kWidth * g.dot)
    ConvertToScreenImage(display_, changed, g.dot, screen_);
  // The logical size of one display pixel: dot 3 at ratio 1.5 gives 2, so a change at x 10 with
  // width 5 repaints 10 logical pixels starting 20 past the origin.
  const qreal step = qreal(g.dot) / g.ratio;
  const QRectF dirty(g.origin.x() + changed.x * step, g.origin.y() + changed.y * step, changed.w * step,
                     changed.h * step);
  // Rounding outward makes sure fractional edges are repainted too.
  update(dirty.toAlignedRect());
}

void DisplayWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  paintArea(painter, event->rect());
}

void DisplayWidget::paintArea(QPainter& painter, const QRect& rect) {
  const QImage& image = ensureScreenImage();
  const Placement& g = placement();
  const QRect dirty = rect.intersected(g.area);
  if (!dirty.isEmpty()) {
    const QPointF origin = g.origin;
    const qreal ratio = g.ratio;
    const QRectF covered(origin, QSizeF(image.size()) / ratio);
    // The rest around a centred image, where there is one.
    if (!covered.contains(QRectF(dirty))) painter.fillRect(dirty, kBackground);
    // The dirty rectangle's offset from the origin, times the ratio, gives image pixels; clipping
    // to the image drops the rest that was filled above.
    const QRectF source = QRectF((dirty.topLeft() - origin) * ratio, QSizeF(dirty.size()) * ratio)
                              .intersected(QRectF(image.rect()));
    // Pixel for pixel: the image is already at device resolution.
    if (!source.isEmpty())
      painter.drawImage(QRectF(origin + source.topLeft() / ratio, source.size() / ratio), image, source);
  }
  // The border is drawn whenever the repaint reaches outside the drawing area.
  if (!g.area.contains(rect)) paintBorder(painter);
}

// A sunken edge: shadow above and left, light below and right.
void DisplayWidget::paintBorder(QPainter& painter) {
  const int w = width();
  const int h = height();
  const int z = placement().borderBand;
  auto band = [&painter](int x, int y, int bw, int bh, const QColor& colour) {
    painter.fillRect(x, y, bw, bh, colour);
  };
  const QColor outerShadow(128, 128, 128), innerShadow(64, 64, 64);
  const QColor outerLight(255, 255, 255), innerLight(212, 208, 200);
  band(0, 0, w - z, z, outerShadow);
  band(0, 0, z, h - z, outerShadow);
  band(z, z, w - 3 * z, z, innerShadow);
  band(z, z, z, h - 3 * z, innerShadow);
  // The light bands are drawn after the shadow bands, so they take over the bottom and right
  // corners.
  band(0, h - z, w, z, outerLight);
  band(w - z, 0, z, h, outerLight);
  band(z, h - 2 * z, w - 2 * z, z, innerLight);
  band(w - 2 * z, z, z, h - 2 * z, innerLight);
}

void DisplayWidget::keyPressEvent(QKeyEvent* event) {
  const QString key = PanelKeyName(event->key(), event->modifiers());
  // A key with no panel name goes to the base class, which leaves it for the parent.
  if (key.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  emit keyPressed(key);
}

void DisplayWidget::focusInEvent(QFocusEvent* event) {
  // The signal follows the base handling, so the focus state has already changed when listeners
  // run.
  QWidget::focusInEvent(event);
  emit focusChanged(true);
}

void DisplayWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  emit focusChanged(false);
}

}  // namespace di1::desktop
