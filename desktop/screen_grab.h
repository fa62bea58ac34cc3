#pragma once
// `--grab FILE`: the main window as a PNG once the display is composed. The
// pending "Start" action is delivered at once instead of a second later, so
// the picture shows the first page as it is composed, before any timer
// has turned the heading.

#include <QString>

namespace di1::desktop {

class DesktopApp;

// Composes the display if it is still waiting for its first frame, lets the
// windows settle and writes the main window (menu bar included, at its
// current zoom) to `file`. A failed write leaves an existing file as it was.
// Returns an empty text or the reason it failed.
QString GrabMainWindow(DesktopApp& app, const QString& file);

}  // namespace di1::desktop
