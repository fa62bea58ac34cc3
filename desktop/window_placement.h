#pragma once
// Where the windows appear on the screen: the main window centred, the
// companion windows beside it by the rules of companion_placement.h (from
// the main window's real frame at its current zoom), the info and converter
// windows centred. Every window ends up fully on the available area of its
// screen (the screen less the desktop's panels), so its title bar and menu
// bar can always be reached.
//
// A window manager reports a window's frame only some time after the window
// is first shown; until then the frame is taken to be as thick as the main
// window's, and a placement made before it was known is made again once it is.

#include <QWidget>
#include <functional>

#include "desktop/companion_placement.h"

namespace di1::desktop {

// Flags of a fixed-size companion window: caption and close box only.
inline constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The main window's zoom, as a property of the window, for its companions.
inline constexpr char kPanelZoomProperty[] = "panelZoom";

// Places `window` by `rule` beside `mainWindow` and shows it. The main window
// and the companions already beside it move along where the group would not
// fit on the screen.
void ShowBesideMainWindow(QWidget& window, QWidget& mainWindow, const BesideRule& rule);

// Centred on the screen (then kept on its available area) and shown;
// `beforeCentring` runs before each centring (again when the frame is known).
void ShowCentredOnScreen(QWidget& window, std::function<void()> beforeCentring = {});

// Moves the window onto the available area of the screen it is mostly on.
void KeepOnScreen(QWidget& window);

// The available area of the screen the window is on (or the primary screen).
QRect WorkArea(const QWidget& window);

// Runs `place` again once the window manager has told the window's frame,
// if it has not yet (checked for a second after the window was shown).
void PlaceAgainWhenFrameKnown(QWidget& window, std::function<void()> place);

}  // namespace di1::desktop
