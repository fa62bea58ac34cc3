#pragma once
// The field cursor: keeps `csrnr` inside the page's fields, sets the knob's
// edit target, writes the status text and moves the inverse highlight.

#include <string>

namespace di1 {

struct ScreenContext;

// Runs after the renderer in each half of the redraw cycle:
//  1. the last field index (the field before the first undeclared one);
//  2. csrnr limited to 0..last (on the first main-menu screen, menues0 = 0,
//     to 1..last);
//  3. the edit target and the selected field attributes from the field's
//     descriptor;
//  4. the status text;
//  5. the highlight moved to the selected field (see highlight.h).
void UpdateFieldCursor(const ScreenContext& screen);

// The status label's text from the current state: page, cursor, the label of
// the edit target's word, its limits; numbers with a blank in front of
// non-negative values, lines separated by "\n".
std::string StatusText(const ScreenContext& screen);

}  // namespace di1
