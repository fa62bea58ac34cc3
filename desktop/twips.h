#pragma once
// The panel was laid out in twips (1/1440 inch); 15 twips make one pixel at
// the usual 96 dots per inch. Every size and position of the windows is
// written in twips as designed and turned into pixels here.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace di1::desktop {

constexpr int kTwipsPerPixel = 15;

// Nearest whole pixel (halves away from zero).
constexpr int Px(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Px(left), Px(top), Px(width), Px(height));
}

inline QSize TwipsSize(int width, int height) { return QSize(Px(width), Px(height)); }

inline QPoint TwipsPoint(int x, int y) { return QPoint(Px(x), Px(y)); }

}  // namespace di1::desktop
