#include "desktop/projector_window.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "desktop/key_map.h"
#include "desktop/screen_image.h"

namespace di1::desktop {

ProjectorWindow::ProjectorWindow(const Display& display) : QWidget(nullptr, Qt::Window), display_(display) {
  setObjectName(QStringLiteral("projectorWindow"));
  setWindowTitle(QStringLiteral("DI1"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

int ProjectorWindow::ScaleFor(QSize size) {
  return std::max(1, std::min(size.width() / Display::kWidth, size.height() / Display::kHeight));
}

void ProjectorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(24, 24, 24));
  const qreal ratio = devicePixelRatioF();
  const QSize device(static_cast<int>(std::floor(width() * ratio)),
                     static_cast<int>(std::floor(height() * ratio)));
  const int scale = ScaleFor(device);
  QImage image = MakeScreenImage(display_, scale);
  image.setDevicePixelRatio(ratio);
  const QPoint corner((device.width() - image.width()) / 2, (device.height() - image.height()) / 2);
  painter.drawImage(QPointF(corner) / ratio, image);
}

void ProjectorWindow::keyPressEvent(QKeyEvent* event) {
  const QString key = PanelKeyName(event->key(), event->modifiers());
  if (key == QLatin1String("F11")) {
    emit leaveRequested();
  } else if (!key.isEmpty()) {
    emit keyPressed(key);
  } else {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
}

void ProjectorWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  emit leaveRequested();
}

}  // namespace di1::desktop
