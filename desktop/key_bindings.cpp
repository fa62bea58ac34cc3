/*
 * Builds the key table once, on the first call to KeyBindings. The rows come from the panel's
 * input table in its order, followed by the desktop's own gestures and keys. The other functions
 * read that table to give a row's keys in either language, or all the keys of one control for its
 * tooltip.
 */
#include "desktop/key_bindings.h"

#include <QStringList>
#include <cstring>
#include <vector>

#include "core/panel/panel_inputs.h"

namespace di1::desktop {
namespace {

// What the desktop adds to the panel's keys: the knob's mouse gestures and
// the View menu's keys.
constexpr KeyBinding kDesktopBindings[] = {
    {"Wheel", "Mausrad", "Knopf 1 Schritt je Raste (mit Umschalt 10)",
     "Knob 1 step per notch (with Shift 10)", nullptr},
    {"Drag on the knob", "Ziehen am Knopf", "Knopf drehen", "Turn the knob", nullptr},
    {"Ctrl+1 .. Ctrl+4", "Strg+1 .. Strg+4", "Zoom 1x bis 4x", "Zoom 1x to 4x", nullptr},
    {"Ctrl++ / Ctrl+-", "Strg++ / Strg+-", "Vergrößern / Verkleinern", "Zoom in / out", nullptr},
    {"F11", nullptr, "Projektoransicht ein / aus (auch Doppelklick)",
     "Projector view on / off (also double-click)", nullptr},
    {"Ctrl+C", "Strg+C", "Anzeige kopieren (Bild und Text)", "Copy the display (image and text)", nullptr},
    {"Ctrl+S", "Strg+S", "Anzeige als PNG speichern", "Save the display as PNG", nullptr},
    {"Ctrl+K", "Strg+K", "Tastenbelegung", "Key map", nullptr},
};

// One row per key of the panel's input table, in its order, then the
// desktop's own.
std::vector<KeyBinding> MakeBindings() {
  std::vector<KeyBinding> bindings;
  for (const PanelInput& input : PanelInputs()) {
    for (const char* name : input.keys) {
      // Null names and names not found among the panel keys are skipped, so an input with no known
      // key adds no row.
      const PanelKey* key = name ? FindPanelKey(name) : nullptr;
      if (!key) continue;
      // A German print is kept only where it differs from the English one; with null, KeysText
      // uses the English print for both languages.
      const char* germanKeys = std::strcmp(key->german, key->english) != 0 ? key->german : nullptr;
      // Each key of an input becomes its own row, carrying the input's descriptions and control:
      // an input with two keys gives two rows.
      bindings.push_back({key->english, germanKeys, input.german, input.english, input.control});
    }
  }
  bindings.insert(bindings.end(), std::begin(kDesktopBindings), std::end(kDesktopBindings));
  return bindings;
}

}  // namespace

std::span<const KeyBinding> KeyBindings() {
  // A function-local static, so it is built once, on the first call; the span points into a vector
  // that is never changed afterwards.
  static const std::vector<KeyBinding> bindings = MakeBindings();
  return bindings;
}

QString KeysText(const KeyBinding& binding, bool english) {
  // German gets its own print only where the row has one.
  return QString::fromUtf8(!english && binding.germanKeys ? binding.germanKeys : binding.keys);
}

QString KeysOf(const char* control, bool english) {
  QStringList keys;
  for (const KeyBinding& b : KeyBindings())
    if (b.control && std::strcmp(b.control, control) == 0) keys << KeysText(b, english);
  return keys.join(QStringLiteral(", "));
}

QString ToolTipWithKeys(const QString& text, const char* control, bool english) {
  const QString keys = KeysOf(control, english);
  // Example: the text "Knob" with keys "A, B" gives "Knob (A, B)"; with no keys the text is
  // returned unchanged.
  return keys.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keys);
}

}  // namespace di1::desktop
