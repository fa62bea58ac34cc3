#pragma once
// The field cursor: keeps `csrnr` inside the page's fields, sets the knob's
// edit target, writes the status text and moves the inverse highlight.

namespace di1 {

struct Simulator;

void UpdateFieldCursor(Simulator& sim);

}  // namespace di1
