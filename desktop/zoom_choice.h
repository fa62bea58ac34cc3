#pragma once
// Which zoom the main window starts with: the zoom asked for on the command
// line (this run only) or else the zoom chosen last time (remembered in the
// settings under "view/zoom"), either while it fits the screen; else the
// largest zoom that fits, at most 3x, never below 1x.

#include <QRect>
#include <QSize>
#include <optional>

namespace di1::desktop {

inline constexpr const char* kZoomKey = "view/zoom";
inline constexpr int kLargestAutomaticZoom = 3;

// The largest zoom up to `limit` at which a window of `scaled` x zoom plus
// `fixed` (menu bar, window frame) fits into `available`; 1 if none does.
int LargestFittingZoom(QSize scaled, QSize fixed, QSize available, int limit);

struct ZoomChoice {
  int zoom;
  bool refused;  // the zoom asked for on the command line does not fit
};

// `largestFitting` as LargestFittingZoom up to 4x gives it.
ZoomChoice StartupZoom(std::optional<int> forThisRun, std::optional<int> remembered, int largestFitting);

std::optional<int> RememberedZoom();
void RememberZoom(int zoom);

}  // namespace di1::desktop
