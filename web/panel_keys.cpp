/*
 * Maps a browser key name onto the core's key name and presses it through the core's panel key
 * table.
 */
#include "web/panel_keys.h"

#include "core/panel/panel_inputs.h"

namespace di1::web {

std::string PanelKeyName(const std::string& browserKey) {
  // Names longer than one character, such as "Enter", pass through unchanged.
  if (browserKey.size() != 1) return browserKey;
  const char ch = browserKey[0];
  if (ch >= 'a' && ch <= 'z') return std::string(1, static_cast<char>(ch - 'a' + 'A'));
  if (ch == '=') return "+";
  if (ch == '_') return "-";
  return browserKey;
}

bool PressKey(Simulator& sim, const std::string& browserKey) {
  return PanelKeyDown(sim, PanelKeyName(browserKey)) != nullptr;
}

}  // namespace di1::web
