#pragma once
// The fonts the panel was designed with (MS Sans Serif, Arial, Courier,
// Courier New) are not on every system: each name gets close substitutes of
// the same kind, so the layout keeps its look wherever it runs.

#include <QFont>

namespace di1::desktop {

// Registers the substitutes once per process.
void RegisterFontSubstitutes();

// A font by its design name and point size.
QFont PanelFont(const char* family, double pointSize, bool bold = false);

}  // namespace di1::desktop
