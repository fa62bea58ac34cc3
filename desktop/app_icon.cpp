#include "desktop/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace di1::desktop {

// Rendered here rather than through an icon plugin, so the icon shows even
// where the SVG icon engine is not installed. Only the sizes a window frame
// or task switcher takes from the window: launchers and docks use the
// installed icon files, and each larger pixmap would stay in memory for the
// whole run (256 x 256 alone is 256 KiB).
QIcon AppIcon() {
  QSvgRenderer renderer(QStringLiteral(":/icon.svg"));
  QIcon icon;
  if (!renderer.isValid()) return icon;
  for (int size : {16, 24, 32, 48, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace di1::desktop
