#pragma once
// The display area for screen readers: its name in the current language,
// its 12 rows as text (the text interface: characters, lines, the cell
// rectangles on the screen, the selected field as the caret and the
// selection), the rows as the value and the selected field as the
// description. A change of the selected field is announced. The texts come
// from a source the application sets, since the display widget itself
// knows only pixels.

#include <QRect>
#include <QStringList>
#include <functional>

class QWidget;

namespace di1::desktop {

struct DisplayTextSource {
  std::function<QStringList()> rows;       // 12 rows of 20 characters, as shown
  std::function<QString()> selectedField;  // the field under the cursor
  std::function<bool()> english;
  // The selected field's first cell and width in cells (width 0: none).
  std::function<QRect()> selectedCells;
  // A cell's rectangle in display pixels (the drawing area's coordinates).
  std::function<QRect(int row, int column)> cellRect;
};

// Makes the display area's accessible interface use `source`; installs the
// interface factory once.
void SetDisplayTextSource(QWidget& display, DisplayTextSource source);

// Tells screen readers that the display's text may have changed, and that
// the selected field moved when it did (only when one is listening).
void NotifyDisplayTextChanged(QWidget& display);

// The texts the interface reports.
QString DisplayAccessibleValue(QWidget& display);
QString DisplayAccessibleDescription(QWidget& display);

// Offset of a cell in the text: rows of 20 characters joined by line feeds.
constexpr int kTextColumns = 21;

}  // namespace di1::desktop
