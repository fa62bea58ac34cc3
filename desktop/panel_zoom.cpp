#include "desktop/panel_zoom.h"

#include <QApplication>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>

#include "desktop/display_widget.h"
#include "desktop/twips.h"

namespace di1::desktop {

// The style's own sizes that would otherwise stay small beside large text.
class ZoomStyle : public QProxyStyle {
 public:
  ZoomStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int zoom = 1;

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_RadioButtonLabelSpacing:
        return base * zoom;
      default:
        return base;
    }
  }
};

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
  return size * zoom;
}

void PanelZoom::apply(int zoom, bool compact) {
  if (zoom == zoom_ && compact == compact_) return;
  zoom_ = zoom;
  compact_ = compact;
  if (zoom > 1 && !style_) {
    // Owned by the client, created after the buttons: deleted after them.
    style_ = new ZoomStyle();
    style_->setParent(&client_);
    for (QRadioButton* option : client_.findChildren<QRadioButton*>()) option->setStyle(style_);
  }
  if (style_) style_->zoom = zoom;
  client_.setFixedSize(clientSizeAt(zoom, compact));
  for (const Base& base : bases_) {
    QWidget* w = base.widget;
    if (!w) continue;
    QFont font = base.font;
    if (font.pointSizeF() > 0)
      font.setPointSizeF(font.pointSizeF() * zoom);
    else
      font.setPixelSize(font.pixelSize() * zoom);
    w->setFont(font);
    QRect g = base.geometry;
    if (compact && w->parentWidget() == &client_) g.translate(0, -Px(CompactLiftTwips(w->objectName())));
    if (auto* display = qobject_cast<DisplayWidget*>(w)) {
      display->setZoom(zoom);
      display->move(g.topLeft() * zoom);
    } else {
      w->setGeometry(g.x() * zoom, g.y() * zoom, g.width() * zoom, g.height() * zoom);
    }
  }
}

}  // namespace di1::desktop
