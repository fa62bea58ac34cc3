#include "desktop/cached_text_label.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace di1::desktop {

CachedTextLabel::CachedTextLabel(QWidget* parent) : QLabel(parent) {}

void CachedTextLabel::showText(const QString& text) {
  if (text != this->text()) setText(text);
  if (text.isEmpty() || keptPicture()) return;
  const qreal ratio = devicePixelRatioF();
  QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
  if (pictures_.size() >= kKeptPictures) pictures_.remove(shownOrder_.takeFirst());
  pictures_.insert(text, picture);
  shownOrder_.append(text);
}

const QImage* CachedTextLabel::keptPicture() const {
  if (textFormat() == Qt::RichText || !pixmap().isNull()) return nullptr;
  const auto it = pictures_.constFind(text());
  if (it == pictures_.cend() || it->devicePixelRatio() != devicePixelRatioF() ||
      it->size() != size() * devicePixelRatioF())
    return nullptr;
  return &*it;
}

void CachedTextLabel::paintEvent(QPaintEvent* event) {
  const QImage* picture = keptPicture();
  if (!picture) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  const QRect dirty = event->rect();
  const qreal ratio = picture->devicePixelRatio();
  painter.drawImage(
      QRectF(dirty), *picture,
      QRectF(dirty.x() * ratio, dirty.y() * ratio, dirty.width() * ratio, dirty.height() * ratio));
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

void CachedTextLabel::forgetPictures() {
  pictures_.clear();
  shownOrder_.clear();
}

}  // namespace di1::desktop
