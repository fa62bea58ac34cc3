#include "desktop/key_bindings.h"

#include <QStringList>
#include <cstring>

namespace di1::desktop {
namespace {

constexpr KeyBinding kBindings[] = {
    {"H", nullptr, "Hilfetext ein / aus", "Help text on / off", "TasterHelp"},
    {"Up", "Pfeil hoch", "Cursor zurück", "Cursor up", "TasterUp"},
    {"Left", "Pfeil links", "Cursor zurück", "Cursor up", "TasterUp"},
    {"Down", "Pfeil runter", "Cursor vor", "Cursor down", "TasterDn"},
    {"Right", "Pfeil rechts", "Cursor vor", "Cursor down", "TasterDn"},
    {"M", nullptr, "Menü / zurück", "Menu / back", "TasterMenu"},
    {"Esc", nullptr, "Menü / zurück", "Menu / back", "TasterMenu"},
    {"E", nullptr, "Enter / weiter", "Enter / forward", "TasterEnter"},
    {"Enter", nullptr, "Enter / weiter", "Enter / forward", "TasterEnter"},
    {"V", nullptr, "Lautstärke", "Audio volume", "TasterVol"},
    {"F1", nullptr, "Funktion programmierbar", "Programmable function", "TasterF1"},
    {"+", nullptr, "Knopf nach rechts 1 Schritt", "Knob to right 1 step", "KnopfInc"},
    {"-", nullptr, "Knopf nach links 1 Schritt", "Knob to left 1 step", "KnopfDec"},
    {"PgUp", "Bild auf", "Knopf nach rechts 10 Schritte", "Knob to right 10 steps", "KnopfInc10"},
    {"PgDown", "Bild ab", "Knopf nach links 10 Schritte", "Knob to left 10 steps", "KnopfDec10"},
    {"Wheel", "Mausrad", "Knopf 1 Schritt je Raste (mit Umschalt 10)", "Knob 1 step per notch (with Shift 10)",
     nullptr},
    {"Drag on the knob", "Ziehen am Knopf", "Knopf drehen", "Turn the knob", nullptr},
    {"Ctrl+1 .. Ctrl+4", "Strg+1 .. Strg+4", "Zoom 1x bis 4x", "Zoom 1x to 4x", nullptr},
    {"Ctrl++ / Ctrl+-", "Strg++ / Strg+-", "Vergrößern / Verkleinern", "Zoom in / out", nullptr},
    {"F11", nullptr, "Projektoransicht ein / aus (auch Doppelklick)", "Projector view on / off (also double-click)",
     nullptr},
    {"Ctrl+C", "Strg+C", "Anzeige kopieren (Bild und Text)", "Copy the display (image and text)", nullptr},
    {"Ctrl+S", "Strg+S", "Anzeige als PNG speichern", "Save the display as PNG", nullptr},
    {"Ctrl+K", "Strg+K", "Tastenbelegung", "Key map", nullptr},
};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return kBindings; }

QString KeysText(const KeyBinding& binding, bool english) {
  return QString::fromUtf8(!english && binding.germanKeys ? binding.germanKeys : binding.keys);
}

QString KeysOf(const char* control, bool english) {
  QStringList keys;
  for (const KeyBinding& b : kBindings)
    if (b.control && std::strcmp(b.control, control) == 0) keys << KeysText(b, english);
  return keys.join(QStringLiteral(", "));
}

QString ToolTipWithKeys(const QString& text, const char* control, bool english) {
  const QString keys = KeysOf(control, english);
  return keys.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keys);
}

}  // namespace di1::desktop
