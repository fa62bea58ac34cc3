#pragma once
// Where the companion windows appear: the help and remote-indicator windows
// beside the main window (3620 twips left of and 1000 twips below its
// top-left corner), the info and converter windows centred on the screen.
// Positions are those of the outer frame, as the window manager reports it.

#include <QWidget>

namespace di1::desktop {

// Flags of a fixed-size companion window: caption and close box only.
inline constexpr Qt::WindowFlags kFixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

void PlaceBesideMainWindow(QWidget& window, const QWidget& mainWindow);

// left = (screen width - window width) / 2, top likewise, fraction dropped.
void CentreOnScreen(QWidget& window);

}  // namespace di1::desktop
