#pragma once
// The display as text: the 12 rows of 20 cells of the screen buffer, for the
// runner, the clipboard, screen readers and the tests. One rule for all.
//
// Two forms:
// - Codes: each cell as its 7-bit character, codes outside 32..126 as '?'
//   (one byte per cell; what the runner's `screen` prints and the golden
//   transcripts keep);
// - Shown: each cell as the character its glyph shows, in UTF-8: the
//   display's font draws a few codes unlike ASCII ("$" is the degree sign,
//   "[" a triangle pointing up, 127 a triangle pointing left, ...), and codes
//   below 32 are blank, codes from 128 on show the glyph of 127.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lcd/render_state.h"

namespace di1 {

enum class ScreenTextForm { Codes, Shown };

// The 7-bit character of a code, '?' outside 32..126.
char CodeCharacter(uint8_t code);

// What the glyph of `code` shows, as UTF-8 (one character).
std::string_view ShownCharacter(uint8_t code);

// `width` cells of `row` from `column` on (clipped to the row).
std::string CellsText(const RenderState& render, int row, int column, int width, ScreenTextForm form);

// The 12 rows, 20 cells each.
std::vector<std::string> ScreenRows(const RenderState& render, ScreenTextForm form);

// The 12 rows, each ended by a line feed.
std::string ScreenText(const RenderState& render, ScreenTextForm form);

}  // namespace di1
