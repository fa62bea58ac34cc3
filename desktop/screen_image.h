#pragma once
// The display's 1-bit drawing area as a screen image: every display pixel
// becomes a square of `scale` x `scale` image pixels, ink black and
// background light green. Only the rows and byte columns of a changed
// rectangle are converted, a whole byte (eight pixels) at a time through a
// table, so a repaint costs in proportion to what changed.

#include <QImage>

#include "core/lcd/display.h"

namespace di1::desktop {

// A screen image for the whole display at `scale` (1 or more) image
// pixels per display pixel, already converted.
QImage MakeScreenImage(const Display& display, int scale);

// The baseline build's moves, or wider ones where the processor has them
// (the same pixels either way).
enum class ConversionPath { Best, Baseline };

// Converts the display rectangle `area` (clipped to the display) into
// `image`, which MakeScreenImage made at the scale it is given here.
void ConvertToScreenImage(const Display& display, const Rect& area, int scale, QImage& image,
                          ConversionPath path = ConversionPath::Best);

}  // namespace di1::desktop
