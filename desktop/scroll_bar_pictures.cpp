/*
 * The event filter on the bar answers paints from a small cache of rendered images keyed by State.
 * currentState fills a State only when nothing outside it changes the bar's look. keep renders the
 * bar into a new image and evicts the least recently used once kKeptPictures are held. A paint
 * whose state matches draws that image instead of letting Qt paint. Style, palette, font and
 * direction changes empty the cache, because the kept images would no longer match.
 */
#include "desktop/scroll_bar_pictures.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "desktop/device_pixels.h"

namespace di1::desktop {
namespace {

// Compared by style name, ignoring case; under any other style no pictures are kept.
bool DrawsNoScrollBarAnimation(const QStyle& style) {
  const QString name = style.name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// Fusion fills the whole bar with its groove, so what lies beneath need not
// be painted first.
void TakeOpaquePaint(QScrollBar& bar) {
  bar.setAttribute(Qt::WA_OpaquePaintEvent,
                   bar.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0);
}

}  // namespace

ScrollBarPictures::ScrollBarPictures(QScrollBar& bar) : QObject(&bar), bar_(bar) {
  bar_.installEventFilter(this);
  TakeOpaquePaint(bar_);
}

bool ScrollBarPictures::currentState(State& state) const {
  // painting_ is set while keep renders the bar, so that render's own paint goes to Qt and not to
  // a kept picture.
  if (!enabled_ || painting_ || !bar_.isVisible()) return false;
  // A hover, a pressed slider or any held mouse button changes how the bar looks, so no state is
  // given then.
  if (bar_.underMouse() || bar_.isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton)
    return false;
  if (!DrawsNoScrollBarAnimation(*bar_.style())) return false;
  if (!OnWholeDevicePixels(bar_)) return false;
  state.minimum = bar_.minimum();
  state.maximum = bar_.maximum();
  state.value = bar_.sliderPosition();
  state.pageStep = bar_.pageStep();
  state.size = bar_.size();
  state.pixelRatio = bar_.devicePixelRatioF();
  const QPalette palette = bar_.palette();
  // The palette is compared by its cache key and current color group, not color by color.
  state.palette = palette.cacheKey();
  state.colorGroup = palette.currentColorGroup();
  return true;
}

const ScrollBarPictures::Picture* ScrollBarPictures::find() const {
  State now;
  if (pictures_.empty() || !currentState(now)) return nullptr;
  for (const Picture& p : pictures_)
    if (p.state == now) return &p;
  return nullptr;
}

void ScrollBarPictures::keep() {
  State now;
  if (!currentState(now)) return;
  for (Picture& p : pictures_)
    if (p.state == now) {
      p.lastUse = ++uses_;
      return;
    }
  // At the limit, the picture with the smallest lastUse, the one drawn or kept longest ago, is
  // removed first.
  if (static_cast<int>(pictures_.size()) >= kKeptPictures)
    pictures_.erase(
        std::min_element(pictures_.begin(), pictures_.end(),
                         [](const Picture& a, const Picture& b) { return a.lastUse < b.lastUse; }));
  QImage image(now.size * now.pixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(now.pixelRatio);
  // The image is filled with the window color before render, so pixels the style leaves unpainted
  // are not left uninitialized.
  image.fill(bar_.palette().color(QPalette::Window));
  painting_ = true;
  bar_.render(&image);
  painting_ = false;
  pictures_.push_back(Picture{now, image, ++uses_});
}

void ScrollBarPictures::setEnabled(bool on) {
  enabled_ = on;
  if (!on) pictures_.clear();
  bar_.update();
}

bool ScrollBarPictures::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (const Picture* picture = find()) {
        QPainter painter(&bar_);
        painter.drawImage(QPoint(0, 0), picture->image);
        // Drawing counts as a use, so pictures shown often survive eviction.
        const_cast<Picture*>(picture)->lastUse = ++uses_;
        // Returning true ends the paint here, and Qt does not paint the bar itself.
        return true;
      }
      break;
    case QEvent::StyleChange:
      TakeOpaquePaint(bar_);
      pictures_.clear();
      break;
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
      pictures_.clear();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace di1::desktop
