#include "web/panel_keys.h"

#include "core/panel/panel_input.h"
#include "core/simulator.h"

namespace di1::web {
namespace {

// Browser key name -> the key code of the instrument's keyboard table.
struct KeyName {
  const char* key;
  int code;
};

constexpr KeyName kPanelKeys[] = {
    {"Enter", 13},     {"e", 69},       {"E", 69},          {"Escape", 27},    {"m", 77},   {"M", 77},
    {"ArrowLeft", 37}, {"ArrowUp", 38}, {"ArrowRight", 39}, {"ArrowDown", 40}, {"h", 72},   {"H", 72},
    {"v", 86},         {"V", 86},       {"+", 187},         {"-", 189},        {"F1", 112},
};

// What the page lists; the knob's ten steps on Page Up and Page Down and
// the pointer gestures are the desktop's extras.
struct KeyMapEntry {
  const char* keys;
  const char* germanKeys;  // null: as `keys`
  const char* german;
  const char* english;
  const char* control;  // the panel control the keys act as, or null
};

constexpr KeyMapEntry kKeyMap[] = {
    {"H", nullptr, "Hilfetext ein / aus", "Help text on / off", "TasterHelp"},
    {"Up, Left", "Pfeil hoch, Pfeil links", "Cursor zurück", "Cursor up", "TasterUp"},
    {"Down, Right", "Pfeil runter, Pfeil rechts", "Cursor vor", "Cursor down", "TasterDn"},
    {"M, Esc", nullptr, "Menü / zurück", "Menu / back", "TasterMenu"},
    {"E, Enter", nullptr, "Enter / weiter", "Enter / forward", "TasterEnter"},
    {"V", nullptr, "Lautstärke", "Audio volume", "TasterVol"},
    {"F1", nullptr, "Funktion programmierbar", "Programmable function", "TasterF1"},
    {"+", nullptr, "Knopf nach rechts 1 Schritt", "Knob to right 1 step", "KnopfInc"},
    {"-", nullptr, "Knopf nach links 1 Schritt", "Knob to left 1 step", "KnopfDec"},
    {"PgUp", "Bild auf", "Knopf nach rechts 10 Schritte", "Knob to right 10 steps", "KnopfInc10"},
    {"PgDown", "Bild ab", "Knopf nach links 10 Schritte", "Knob to left 10 steps", "KnopfDec10"},
    {"Wheel", "Mausrad", "Knopf 1 Schritt je Raste (mit Umschalt 10)",
     "Knob 1 step per notch (with Shift 10)", nullptr},
    {"Drag round the knob", "Am Knopf drehen", "Knopf drehen", "Turn the knob", nullptr},
};

}  // namespace

bool PressKey(Simulator& sim, const std::string& key) {
  if (key == "PageUp") {
    KnopfInc10_Click(sim);
    return true;
  }
  if (key == "PageDown") {
    KnopfDec10_Click(sim);
    return true;
  }
  for (const KeyName& k : kPanelKeys)
    if (key == k.key) return Picture1_KeyDown(sim, k.code);
  return false;
}

std::string KeyMapText(bool english) {
  std::string text;
  for (const KeyMapEntry& e : kKeyMap) {
    text += !english && e.germanKeys ? e.germanKeys : e.keys;
    text += '\t';
    text += english ? e.english : e.german;
    text += '\n';
  }
  return text;
}

std::string KeysOf(const std::string& control, bool english) {
  for (const KeyMapEntry& e : kKeyMap)
    if (e.control && control == e.control) return !english && e.germanKeys ? e.germanKeys : e.keys;
  return {};
}

}  // namespace di1::web
