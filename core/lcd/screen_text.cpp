#include "core/lcd/screen_text.h"

#include <algorithm>

namespace di1 {
namespace {

// The glyphs that differ from the 7-bit character set (the font's drawing in
// resources/glyphs.txt), by code.
struct ShownGlyph {
  uint8_t code;
  std::string_view text;
};

constexpr ShownGlyph kUnlikeAscii[] = {
    {36, "\u00B0"},   // degree ring
    {38, "\u00AF"},   // short mark at the top
    {64, "\u2500"},   // bar across the cell, joins its neighbours
    {91, "\u25B2"},   // triangle up
    {92, "\u25C6"},   // diamond
    {93, "\u25BC"},   // triangle down
    {94, "\u2227"},   // open chevron up
    {96, " "},        // blank
    {123, "\u23EB"},  // two triangles up
    {124, "\u00B2"},  // raised 2
    {125, "\u23EC"},  // two triangles down
    {126, "\u25B6"},  // triangle right
    {127, "\u25C0"},  // triangle left
};

constexpr std::string_view kAscii =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

}  // namespace

char CodeCharacter(uint8_t code) { return (code >= 32 && code <= 126) ? static_cast<char>(code) : '?'; }

std::string_view ShownCharacter(uint8_t code) {
  if (code < 32) return kAscii.substr(0, 1);  // blank
  const uint8_t drawn = std::min<uint8_t>(code, 127);
  for (const ShownGlyph& g : kUnlikeAscii)
    if (g.code == drawn) return g.text;
  return kAscii.substr(drawn - 32, 1);
}

std::string CellsText(const RenderState& render, int row, int column, int width, ScreenTextForm form) {
  std::string text;
  if (row < 0 || row >= kScreenRows) return text;
  const int first = std::max(column, 0);
  const int end = std::min(column + std::max(width, 0), kScreenColumns);
  for (int col = first; col < end; ++col) {
    const uint8_t code = render.screen[row * kScreenColumns + col];
    if (form == ScreenTextForm::Codes)
      text += CodeCharacter(code);
    else
      text += ShownCharacter(code);
  }
  return text;
}

std::vector<std::string> ScreenRows(const RenderState& render, ScreenTextForm form) {
  std::vector<std::string> rows;
  rows.reserve(kScreenRows);
  for (int row = 0; row < kScreenRows; ++row) rows.push_back(CellsText(render, row, 0, kScreenColumns, form));
  return rows;
}

std::string ScreenText(const RenderState& render, ScreenTextForm form) {
  std::string text;
  for (const std::string& row : ScreenRows(render, form)) text += row + '\n';
  return text;
}

}  // namespace di1
