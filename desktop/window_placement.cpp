#include "desktop/window_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "desktop/twips.h"

namespace di1::desktop {

void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow) {
  window.move(mainWindow.pos() + TwipsPoint(-3620, 1000));
}

void CentreOnScreen(QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  const QSize frame = window.frameGeometry().size();
  window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

}  // namespace di1::desktop
