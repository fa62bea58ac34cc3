#pragma once
// Where a companion window goes beside the main window, as pure arithmetic
// over window frames (outer rectangles, title bar included), so the rules
// can be checked for any screen without a window system.
//
// At zoom 1 a companion keeps its designed place: the help and
// remote-indicator windows 3620 twips left of the main window's left edge and
// 1000 twips below its top, the learn window 6150 twips right of its left
// edge, level with its top. At a larger zoom these distances grow with the
// panel. Whatever the zoom and the window manager's frames, a companion
// never reaches into the main window: it lies at least just left or just
// right of the main window's real frame. Where the main window and its
// companions do not fit on the screen together, they move as a whole, as
// little as needed; only where they cannot fit at all does a companion move
// on its own (the other side first) and may then cover part of the panel.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace di1::desktop {

enum class Side { Left, Right };

struct BesideRule {
  Side side;
  int offsetTwips;               // between the left edges at zoom 1; 0: just beside
  int topTwips;                  // from the main window's top down to the companion's top
  bool levelWithBottom = false;  // bottoms level instead (topTwips unused)
};

// The help window and the remote-indicator picture share one place.
inline constexpr BesideRule kHelpPlace{Side::Left, 3620, 1000};
inline constexpr BesideRule kPicturePlace = kHelpPlace;
inline constexpr BesideRule kLearnPlace{Side::Right, 6150, 0};
// The desktop's own windows: the key map left of the panel, level with its
// top (above the help window's place), the teaching log right of it, level
// with its bottom (below the learn window's title and buttons).
inline constexpr BesideRule kKeyMapPlace{Side::Left, 0, 0};
inline constexpr BesideRule kTeachingLogPlace{Side::Right, 0, 0, true};

// The frame of a companion of outer size `size` beside the main window's frame `main`.
QRect BesideFrame(const BesideRule& rule, const QRect& main, QSize size, int zoom);

// The top-left corner that puts `frame` inside `area`; a frame larger than
// the area keeps its top-left corner in it.
QPoint ClampedTopLeft(const QRect& frame, const QRect& area);

struct Placement {
  QPoint groupShift;  // for the main window and the companions already beside it
  QRect companion;    // the new companion's frame
};

// Places a companion of outer size `size` by `rule` beside `main`, with the
// frames of the companions already open beside it in `others`, inside the
// work area `area`.
Placement PlaceBeside(const BesideRule& rule, const QRect& main, const std::vector<QRect>& others, QSize size,
                      int zoom, const QRect& area);

// left = (area width - frame width) / 2, top likewise, fraction dropped, then
// kept inside `work` (the screen less its panels).
QPoint CentredTopLeft(QSize frame, const QRect& screen, const QRect& work);

}  // namespace di1::desktop
