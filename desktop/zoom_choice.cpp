#include "desktop/zoom_choice.h"

#include <QSettings>

#include "desktop/panel_zoom.h"

namespace di1::desktop {

int LargestFittingZoom(QSize scaled, QSize fixed, QSize available, int limit) {
  for (int zoom = limit; zoom > kMinZoom; --zoom) {
    const QSize window = scaled * zoom + fixed;
    if (window.width() <= available.width() && window.height() <= available.height()) return zoom;
  }
  return kMinZoom;
}

int StartupZoom(std::optional<int> forThisRun, std::optional<int> remembered, QSize scaled, QSize fixed,
                QSize available) {
  if (forThisRun) return *forThisRun;
  if (remembered && *remembered <= LargestFittingZoom(scaled, fixed, available, kMaxZoom)) return *remembered;
  return LargestFittingZoom(scaled, fixed, available, kLargestAutomaticZoom);
}

std::optional<int> RememberedZoom() {
  bool ok = false;
  const int zoom = QSettings().value(QLatin1String(kZoomKey)).toInt(&ok);
  if (!ok || zoom < kMinZoom || zoom > kMaxZoom) return std::nullopt;
  return zoom;
}

void RememberZoom(int zoom) { QSettings().setValue(QLatin1String(kZoomKey), zoom); }

}  // namespace di1::desktop
