#include "desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "desktop/twips.h"

namespace di1::desktop {

void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow) {
  window.move(mainWindow.pos() + TwipsPoint(-3620, 1000));
  KeepOnScreen(window);
}

void PlaceRightOfMainWindow(QWidget& window, const QWidget& mainWindow, int offsetTwips) {
  window.move(mainWindow.x() + Px(offsetTwips), mainWindow.y());
  KeepOnScreen(window);
}

void CentreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize frame = window.frameGeometry().size();
  window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
  KeepOnScreen(window);
}

QPoint ClampedTopLeft(const QRect& frame, const QRect& area) {
  const int x = std::max(area.left(), std::min(frame.x(), area.x() + area.width() - frame.width()));
  const int y = std::max(area.top(), std::min(frame.y(), area.y() + area.height() - frame.height()));
  return {x, y};
}

void KeepOnScreen(QWidget& window) {
  const QRect frame = window.frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QPoint topLeft = ClampedTopLeft(frame, screen->availableGeometry());
  if (topLeft != frame.topLeft()) window.move(topLeft);
}

}  // namespace di1::desktop
