/*
 * Keeps, for each recently shown text, a finished image of the label painted over a captured image
 * of what the window shows beneath it, and paints from that image while the capture still matches
 * the label's size, scale and place. showText sets the text, takes the underlay through
 * takeUnderlay when needed, renders the label onto a copy of it and stores the result under the
 * text. paintEvent then copies only the dirty part of the stored image. The painting_ mode lets
 * the same paintEvent paint nothing (while the window is captured) or paint as a plain label
 * (while a picture is made). Font, palette, style, enabled, direction, size or position changes
 * drop every picture and the underlay and turn opaque painting off.
 */
#include "desktop/cached_text_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "desktop/device_pixels.h"

namespace di1::desktop {

CachedTextLabel::CachedTextLabel(QWidget* parent) : QLabel(parent) {}

void CachedTextLabel::showText(const QString& text) {
  if (text != this->text()) setText(text);
  // Stops here for empty text, for a text already pictured on a matching underlay, or when no
  // underlay can be taken.
  if (text.isEmpty() || keptPicture() || !takeUnderlay()) return;
  // Rendering onto a copy leaves the underlay itself untouched, so the stored picture holds
  // background and text together.
  QImage picture = underlay_;
  painting_ = Painting::AsALabel;
  render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
  painting_ = Painting::Normal;
  // Once kKeptPictures (24) pictures are held, the text at the front of shownOrder_, the oldest,
  // is dropped first.
  if (pictures_.size() >= kKeptPictures) pictures_.remove(shownOrder_.takeFirst());
  pictures_.insert(text, picture);
  shownOrder_.append(text);
}

bool CachedTextLabel::underlayHolds() const {
  const qreal ratio = devicePixelRatioF();
  // The capture holds only at the current scale, at exactly size times that scale in device
  // pixels, at the same spot in the window, and while the label sits on whole device pixels.
  return !underlay_.isNull() && underlay_.devicePixelRatio() == ratio && underlay_.size() == size() * ratio &&
         underlayAt_ == mapTo(window(), QPoint(0, 0)) && OnWholeDevicePixels(*this);
}

bool CachedTextLabel::takeUnderlay() {
  if (underlayHolds()) return true;
  forgetPictures();
  // forgetPictures runs before these checks, so old pictures never outlive a capture that cannot
  // be retaken.
  if (!isVisible() || size().isEmpty() || !OnWholeDevicePixels(*this)) return false;
  const qreal ratio = devicePixelRatioF();
  const QPoint at = mapTo(window(), QPoint(0, 0));
  // The image is in device pixels: a 100x20 label at ratio 1.5 gives a 150x30 image.
  QImage underlay(size() * ratio, QImage::Format_RGB32);
  underlay.setDevicePixelRatio(ratio);
  underlay.fill(Qt::black);
  // The window's own painting of this place, with the label painting nothing.
  painting_ = Painting::Nothing;
  // Only the label's rectangle, in window coordinates, is rendered; with painting_ set to Nothing,
  // this label adds nothing to it.
  window()->render(&underlay, QPoint(), QRegion(QRect(at, size())));
  painting_ = Painting::Normal;
  underlay_ = underlay;
  underlayAt_ = at;
  // The opaque flag tells Qt it need not paint what lies beneath before this label paints.
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  return true;
}

const QImage* CachedTextLabel::keptPicture() const {
  // Rich text and pixmaps never use kept pictures, and neither does a stale underlay.
  if (textFormat() == Qt::RichText || !pixmap().isNull() || !underlayHolds()) return nullptr;
  const auto it = pictures_.constFind(text());
  return it == pictures_.cend() ? nullptr : &*it;
}

void CachedTextLabel::paintEvent(QPaintEvent* event) {
  if (painting_ == Painting::Nothing) return;
  // Without the opaque flag there is no valid underlay, so the label paints as a transparent
  // QLabel.
  if (painting_ == Painting::AsALabel || !testAttribute(Qt::WA_OpaquePaintEvent)) {
    QLabel::paintEvent(event);
    return;
  }
  const QRect dirty = event->rect();
  if (const QImage* picture = keptPicture()) {
    const qreal ratio = picture->devicePixelRatio();
    QPainter painter(this);
    // The dirty rectangle is in logical pixels and the source in device pixels: dirty (10,0,20,20)
    // at ratio 2 reads (20,0,40,40) from the picture.
    painter.drawImage(
        QRectF(dirty), *picture,
        QRectF(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio));
    return;
  }
  // Painting opaquely without a picture of this text: the underlay (scaled,
  // should the scale factor have changed under it), then the text.
  {
    QPainter painter(this);
    painter.drawImage(rect(), underlay_);
  }
  QLabel::paintEvent(event);
  // When the underlay no longer matches after this paint, the pictures go and a transparent
  // repaint follows.
  if (!underlayHolds()) {
    forgetPictures();
    update();
  }
}

void CachedTextLabel::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
      forgetPictures();
      break;
    default:
      break;
  }
  QLabel::changeEvent(event);
}

void CachedTextLabel::resizeEvent(QResizeEvent* event) {
  forgetPictures();
  QLabel::resizeEvent(event);
}

void CachedTextLabel::moveEvent(QMoveEvent* event) {
  forgetPictures();
  QLabel::moveEvent(event);
}

void CachedTextLabel::forgetPictures() {
  pictures_.clear();
  shownOrder_.clear();
  underlay_ = QImage();
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

}  // namespace di1::desktop
