#pragma once
// The page's keyboard: browser key names (KeyboardEvent.key) turned into the
// panel's key codes, which the core's own key table of the display area
// (Picture1_KeyDown) acts on; and the key map the page lists. All key names
// of the web edition live in this one file.

#include <string>

namespace di1 {
struct Simulator;
}

namespace di1::web {

// Acts on a key pressed on the display; false when the key is none of the
// panel's keys (the page then leaves it to the browser).
bool PressKey(Simulator& sim, const std::string& key);

// The key map as lines of "keys<TAB>what they do", in German or English.
std::string KeyMapText(bool english);

// The keys of a panel control ("TasterMenu": "M, Esc"), empty when it has
// none; the page adds them to the control's tooltip.
std::string KeysOf(const std::string& control, bool english);

}  // namespace di1::web
