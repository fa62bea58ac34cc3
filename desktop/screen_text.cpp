#include "desktop/screen_text.h"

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

}  // namespace di1::desktop
