#pragma once
// Where the companion windows appear: the help and remote-indicator windows
// beside the main window (3620 twips left of and 1000 twips below its
// top-left corner), the learn window just right of it, the info and
// converter windows centred on the screen. Positions are those of the outer
// frame, as the window manager reports it. After the placement rule every
// window is moved, as little as needed, to lie fully on the available area
// of its screen, so its title bar and menu bar can always be reached.

#include <QWidget>

namespace di1::desktop {

// Flags of a fixed-size companion window: caption and close box only.
inline constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow);

// Left edge `offsetTwips` right of the main window's, tops level.
void PlaceRightOfMainWindow(QWidget& window, const QWidget& mainWindow, int offsetTwips);

// left = (screen width - window width) / 2, top likewise, fraction dropped.
void CentreOnScreen(QWidget& window);

// The top-left corner that puts `frame` inside `area`; a frame larger than
// the area keeps its top-left corner in it.
QPoint ClampedTopLeft(const QRect& frame, const QRect& area);

// Moves the window onto the available area of the screen it is mostly on.
void KeepOnScreen(QWidget& window);

}  // namespace di1::desktop
