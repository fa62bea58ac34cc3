#pragma once
// Whether a widget lies on whole device pixels of its window: its place in
// the window and its size, times the scale factor, are whole numbers. A kept
// picture copied onto a widget that does not (an odd position at a scale
// factor of 1.5, say) would land shifted by part of a pixel, so the widgets
// that keep pictures paint afresh there.

#include <QWidget>

namespace di1::desktop {

bool OnWholeDevicePixels(const QWidget& widget);

}  // namespace di1::desktop
