#pragma once
// The page's keyboard: a browser key name (KeyboardEvent.key) turned into
// the core's key name and handed to the core's panel input table
// (core/panel/panel_inputs.h), which knows every key and what it does.

#include <string>

namespace di1 {
struct Simulator;
}

namespace di1::web {

// The core's name of a browser key: letters in upper case whatever the
// shift state, and the main keyboard's "=" and "_" as the "+" and "-" keys
// they share.
std::string PanelKeyName(const std::string& browserKey);

// Acts on a key pressed on the display; false when the key is none of the
// panel's keys (the page then leaves it to the browser).
bool PressKey(Simulator& sim, const std::string& browserKey);

}  // namespace di1::web
