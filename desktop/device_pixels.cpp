/*
 * Multiplies the widget's offset within its window and its size by the scale factor, and requires
 * each product to be a whole number.
 */
#include "desktop/device_pixels.h"

#include <cmath>

namespace di1::desktop {

bool OnWholeDevicePixels(const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  auto whole = [ratio](int logical) {
    const qreal device = logical * ratio;
    // The tolerance absorbs rounding error only: at a ratio of 1.5, an offset of 3 gives 4.5 and
    // fails, and 4 gives 6 and passes.
    return std::abs(device - std::round(device)) < 1e-6;
  };
  const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
  return whole(at.x()) && whole(at.y()) && whole(widget.width()) && whole(widget.height());
}

}  // namespace di1::desktop
