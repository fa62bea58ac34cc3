/*
 * Scales the main panel's controls by a zoom adjusted to the screen's device pixel ratio.
 * PanelZoom records each descendant's 1x geometry and font once, at construction, so it must be
 * built after all controls exist. apply recomputes every widget from those records rather than
 * from current values, so repeated zooms never accumulate rounding. Radio buttons get a proxy
 * style that enlarges their indicators, and the display widget receives the whole zoom and is only
 * moved.
 */
#include "desktop/panel_zoom.h"

#include <QApplication>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <cmath>

#include "desktop/display_widget.h"
#include "desktop/twips.h"

namespace di1::desktop {

// The style's own sizes that would otherwise stay small beside large text.
class ZoomStyle : public QProxyStyle {
 public:
  ZoomStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  qreal zoom = 1;

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_RadioButtonLabelSpacing:
        return qRound(base * zoom);
      default:
        return base;
    }
  }
};

// Example: zoom 2 at ratio 1.25 gives 2.5, rounded up to 3.
int DevicePixelsPerDot(int zoom, qreal deviceRatio) {
  // The allowance keeps 1.5 x 2 at 3 despite rounding in the ratio.
  return std::max(1, static_cast<int>(std::ceil(zoom * deviceRatio - 1e-6)));
}

qreal PanelScale(int zoom, qreal deviceRatio) {
  // A zero or negative ratio falls back to the bare zoom instead of being divided by.
  if (deviceRatio <= 0) return zoom;
  // Example: zoom 3 at ratio 1.25 needs 4 device pixels per dot, and 4 / 1.25 = 3.2 logical pixels
  // per 1x pixel.
  return DevicePixelsPerDot(zoom, deviceRatio) / deviceRatio;
}

namespace {

QRect Scaled(const QRect& r, qreal scale) {
  return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale),
               qRound(r.height() * scale));
}

}  // namespace

PanelZoom::PanelZoom(QWidget& client) : client_(client), clientSize_(client.size()) {
  for (QWidget* w : client.findChildren<QWidget*>()) bases_.push_back({w, w->geometry(), w->font()});
}

int CompactLiftTwips(const QString& objectName) {
  if (objectName == QLatin1String("Label4")) return 360;  // beside the knob, below the E button
  if (objectName == QLatin1String("Frame2") || objectName == QLatin1String("Frame3")) return 420;
  return 0;
}

QSize PanelZoom::clientSizeAt(int zoom, bool compact) const {
  const QSize size = clientSize_ - QSize(0, compact ? Px(kCompactSavedTwips) : 0);
  const qreal scale = PanelScale(zoom, client_.devicePixelRatioF());
  return QSize(qRound(size.width() * scale), qRound(size.height() * scale));
}

void PanelZoom::apply(int zoom, bool compact) {
  const qreal scale = PanelScale(zoom, client_.devicePixelRatioF());
  // The scale is compared too, because a screen with another ratio changes it at the same zoom.
  if (zoom == zoom_ && compact == compact_ && scale == scale_) return;
  zoom_ = zoom;
  scale_ = scale;
  compact_ = compact;
  // The style is created the first time a scale other than 1 is needed and is then kept; every
  // later call updates its zoom, including back to 1.
  if (scale != 1 && !style_) {
    // Owned by the client, created after the buttons: deleted after them.
    style_ = new ZoomStyle();
    style_->setParent(&client_);
    for (QRadioButton* option : client_.findChildren<QRadioButton*>()) option->setStyle(style_);
  }
  if (style_) style_->zoom = scale;
  client_.setFixedSize(clientSizeAt(zoom, compact));
  for (const Base& base : bases_) {
    QWidget* w = base.widget;
    if (!w) continue;
    QFont font = base.font;
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (font.pointSizeF() > 0)
      font.setPointSizeF(font.pointSizeF() * scale);
    else
      font.setPixelSize(qRound(font.pixelSize() * scale));
    w->setFont(font);
    QRect g = base.geometry;
    // Only direct children of the client are lifted; the option buttons inside the frames move
    // with their frame.
    if (compact && w->parentWidget() == &client_) g.translate(0, -Px(CompactLiftTwips(w->objectName())));
    if (auto* display = qobject_cast<DisplayWidget*>(w)) {
      display->setZoom(zoom);
      display->move(Scaled(g, scale).topLeft());
    } else {
      w->setGeometry(Scaled(g, scale));
    }
  }
}

}  // namespace di1::desktop
