/*
 * A top-level window that paints the display's current bits as a whole-number-scaled image,
 * centred on a dark fill, and turns key presses into panel key names or a leave request. A
 * single-shot timer bounds how long the leave hint is painted: the hint is drawn while the timer
 * runs, and its timeout triggers one more repaint that leaves it out.
 */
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
  // The paint event fills every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  hintTimer_.setSingleShot(true);
  hintTimer_.setInterval(kHintMs);
  connect(&hintTimer_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

QString ProjectorWindow::LeaveHint(bool english) {
  return english ? QStringLiteral("F11 or a double-click leaves the projector view")
                 : QStringLiteral("F11 oder Doppelklick beendet die Projektoransicht");
}

void ProjectorWindow::showLeaveHint(bool english) {
  setToolTip(LeaveHint(english));
  hintTimer_.start();
  update();
}

int ProjectorWindow::ScaleFor(QSize size) {
  // The width and height quotients are whole divisions, and the smaller one wins; the result is
  // never below 1, even for a window smaller than the display.
  return std::max(1, std::min(size.width() / Display::kWidth, size.height() / Display::kHeight));
}

void ProjectorWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(24, 24, 24));
  const qreal ratio = devicePixelRatioF();
  // Sized in device pixels so the image maps one to one onto screen pixels; the ratio set on the
  // image and the division of the corner convert back to logical coordinates.
  const QSize device(static_cast<int>(std::floor(width() * ratio)),
                     static_cast<int>(std::floor(height() * ratio)));
  const int scale = ScaleFor(device);
  QImage image = MakeScreenImage(display_, scale);
  image.setDevicePixelRatio(ratio);
  const QPoint corner((device.width() - image.width()) / 2, (device.height() - image.height()) / 2);
  painter.drawImage(QPointF(corner) / ratio, image);
  if (leaveHintShown()) {
    // Near the bottom of the screen, on a dark band that keeps it legible
    // where it overlaps the display.
    QFont font = painter.font();
    font.setPointSizeF(std::max(12.0, height() / 40.0));
    painter.setFont(font);
    const int line = painter.fontMetrics().height();
    const QRect band(0, height() - 2 * line, width(), line);
    painter.fillRect(band.adjusted(0, -line / 4, 0, line / 4), QColor(24, 24, 24, 200));
    painter.setPen(QColor(220, 220, 220));
    painter.drawText(band, Qt::AlignCenter, toolTip());
  }
}

void ProjectorWindow::keyPressEvent(QKeyEvent* event) {
  const QString key = PanelKeyName(event->key(), event->modifiers());
  // F11 is tested first so it never reaches the instrument; a key with no panel name goes to the
  // base class without being accepted.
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
