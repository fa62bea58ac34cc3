#include "web/screen_text.h"

#include <algorithm>
#include <cstdint>

#include "core/simulator.h"

namespace di1::web {
namespace {

// The glyphs of resources/glyphs.txt that differ from ASCII.
const char* Readable(uint8_t code) {
  switch (code) {
    case 36:
      return "\u00B0";  // degree ring
    case 38:
      return "\u203E";  // short top mark
    case 64:
      return "\u2500";  // bar across the cell
    case 91:
      return "\u25B2";  // triangle up
    case 92:
      return "\u25C6";  // diamond
    case 93:
      return "\u25BC";  // triangle down
    case 94:
      return "^";  // chevron up
    case 96:
      return " ";  // blank
    case 123:
      return "\u23EB";  // two triangles up
    case 124:
      return "\u00B2";  // raised 2
    case 125:
      return "\u23EC";  // two triangles down
    case 126:
      return "\u25B6";  // triangle right
    case 127:
      return "\u25C0";  // triangle left
    default:
      return nullptr;
  }
}

void Append(std::string& text, uint8_t code) {
  if (const char* sign = Readable(code))
    text += sign;
  else
    text += (code >= 32 && code <= 126) ? static_cast<char>(code) : '?';
}

}  // namespace

std::string ReadableScreenText(const Simulator& sim) {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int col = 0; col < kScreenColumns; ++col)
      Append(text, sim.render.screen[row * kScreenColumns + col]);
    text += '\n';
  }
  return text;
}

std::string ReadableSelectedField(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  if (!c.FieldDeclared() || c.row < 0 || c.row >= kScreenRows || c.column < 0 || c.width <= 0) return {};
  std::string text;
  for (int col = c.column; col < std::min(c.column + c.width, kScreenColumns); ++col)
    Append(text, sim.render.screen[c.row * kScreenColumns + col]);
  return text;
}

}  // namespace di1::web
