#pragma once
// The display as text for the clipboard and screen readers: its 12 rows of
// 20 characters as the display shows them (the degree sign for "$", the
// triangles, ...), by the core's rule (core/lcd/screen_text.h).

#include <QRect>
#include <QString>
#include <QStringList>

#include "core/simulator.h"

namespace di1::desktop {

QStringList ScreenRows(const Simulator& sim);

// The rows joined by line feeds, with a final one.
QString ScreenText(const Simulator& sim);

// The characters of the field under the cursor, empty when the page has none.
QString SelectedFieldText(const Simulator& sim);

// The selected field's first cell (x column, y row) and width in cells;
// empty when the page has none.
QRect SelectedCells(const Simulator& sim);

// A cell's glyph box in the drawing area's pixels, by the page's row layout.
QRect CellRect(const Simulator& sim, int row, int column);

}  // namespace di1::desktop
