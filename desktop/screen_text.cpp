#include "desktop/screen_text.h"

namespace di1::desktop {
namespace {

QChar Shown(uint8_t code) { return (code >= 32 && code <= 126) ? QChar(code) : QChar('?'); }

}  // namespace

QStringList ScreenRows(const Simulator& sim) {
  QStringList rows;
  for (int row = 0; row < kScreenRows; ++row) {
    QString line;
    for (int col = 0; col < kScreenColumns; ++col) line += Shown(sim.render.screen[row * kScreenColumns + col]);
    rows << line;
  }
  return rows;
}

QString ScreenText(const Simulator& sim) { return ScreenRows(sim).join(QLatin1Char('\n')) + QLatin1Char('\n'); }

QString SelectedFieldText(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  if (!c.FieldDeclared() || c.row < 0 || c.row >= kScreenRows || c.column < 0 || c.width <= 0) return {};
  QString text;
  for (int col = c.column; col < std::min(c.column + c.width, kScreenColumns); ++col)
    text += Shown(sim.render.screen[c.row * kScreenColumns + col]);
  return text;
}

}  // namespace di1::desktop
