/*
 * Chooses the startup zoom from command line, settings and screen fit, and keeps the chosen zoom
 * in QSettings.
 */
#include "desktop/zoom_choice.h"

#include <QSettings>
#include <algorithm>

#include "desktop/panel_zoom.h"

namespace di1::desktop {

int LargestFittingZoom(QSize scaled, QSize fixed, QSize available, int limit) {
  // Example: scaled 300x200, fixed 20x40, available 1000x700, limit 4: 4 gives 1220x840, too
  // large; 3 gives 920x640 and is returned. kMinZoom is returned even when it does not fit.
  for (int zoom = limit; zoom > kMinZoom; --zoom) {
    const QSize window = scaled * zoom + fixed;
    if (window.width() <= available.width() && window.height() <= available.height()) return zoom;
  }
  return kMinZoom;
}

ZoomChoice StartupZoom(std::optional<int> forThisRun, std::optional<int> remembered, int largestFitting) {
  // A too-large command-line zoom is cut to the largest fitting one and flagged as refused.
  if (forThisRun) return {std::min(*forThisRun, largestFitting), *forThisRun > largestFitting};
  if (remembered && *remembered <= largestFitting) return {*remembered, false};
  return {std::min(largestFitting, kLargestAutomaticZoom), false};
}

std::optional<int> RememberedZoom() {
  bool ok = false;
  const int zoom = QSettings().value(QLatin1String(kZoomKey)).toInt(&ok);
  // Non-numeric or out-of-range settings count as nothing remembered.
  if (!ok || zoom < kMinZoom || zoom > kMaxZoom) return std::nullopt;
  return zoom;
}

void RememberZoom(int zoom) { QSettings().setValue(QLatin1String(kZoomKey), zoom); }

}  // namespace di1::desktop
