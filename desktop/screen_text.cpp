/*
 * Wraps the core's screen text rules for Qt: rows, the whole text and the selected field's
 * characters come from the simulator's render state in the shown form, converted from std::string.
 * The cell geometry supplies the selected field and the glyph boxes as QRects.
 */
#include "desktop/screen_text.h"

#include "core/lcd/cell_geometry.h"
#include "core/lcd/screen_text.h"

namespace di1::desktop {

QStringList ScreenRows(const Simulator& sim) {
  QStringList rows;
  for (const std::string& row : di1::ScreenRows(sim.render, ScreenTextForm::Shown))
    rows << QString::fromStdString(row);
  return rows;
}

QString ScreenText(const Simulator& sim) {
  return QString::fromStdString(di1::ScreenText(sim.render, ScreenTextForm::Shown));
}

QString SelectedFieldText(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  if (!c.FieldDeclared()) return {};
  return QString::fromStdString(CellsText(sim.render, c.row, c.column, c.width, ScreenTextForm::Shown));
}

QRect SelectedCells(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  if (!c.FieldDeclared() || c.width <= 0) return {};
  // The rect is in cells, not pixels, and is one row high: a field at row 3, column 5, width 4
  // gives QRect(5, 3, 4, 1).
  return QRect(c.column, c.row, c.width, 1);
}

QRect CellRect(const Simulator& sim, int row, int column) {
  const RenderState& r = sim.render;
  return QRect(CellLeftX(r.displayOriginX, column), CellTopY(r.displayOriginY, r.rowLayout, row), kCellWidth,
               12);
}

}  // namespace di1::desktop
