/*
 * Holds the panel's constant tables of keys, inputs and option buttons and answers every lookup
 * into them by a linear search through FindRow. A key reaches its handler in two steps: a virtual
 * key code selects a PanelKey row, and that row's name selects the PanelInput that lists it among
 * its keys. PanelKeyDown then runs that input's click. The tables are constexpr arrays with static
 * storage, so the returned spans and pointers stay valid for the whole run.
 */
#include "core/panel/panel_inputs.h"

#include <algorithm>

#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"

namespace di1 {
namespace {

// The plus and minus keys carry two codes each: the numeric keypad's and the
// main keyboard's.
constexpr PanelKey kKeys[] = {
    {"H", "H", "H", {72, 0}},
    {"ArrowUp", "Up", "Pfeil hoch", {38, 0}},
    {"ArrowLeft", "Left", "Pfeil links", {37, 0}},
    {"ArrowDown", "Down", "Pfeil runter", {40, 0}},
    {"ArrowRight", "Right", "Pfeil rechts", {39, 0}},
    {"M", "M", "M", {77, 0}},
    {"Escape", "Esc", "Esc", {27, 0}},
    {"E", "E", "E", {69, 0}},
    {"Enter", "Enter", "Enter", {13, 0}},
    {"V", "V", "V", {86, 0}},
    {"F1", "F1", "F1", {112, 0}},
    {"+", "+", "+", {107, 187}},
    {"-", "-", "-", {109, 189}},
    {"PageUp", "PgUp", "Bild auf", {0, 0}},
    {"PageDown", "PgDown", "Bild ab", {0, 0}},
};

// The keyboard acts as a click only: it never starts a long press, and there
// is no key for power.
constexpr PanelInput kInputs[] = {
    {"TasterHelp", "H", "H", 0, TasterHelp_Click, nullptr, {"H", nullptr}, "Hilfetext", "Help Text"},
    {"TasterUp",
     "UP",
     "UP",
     0,
     TasterUp_Click,
     TasterUp_MouseDown,
     {"ArrowUp", "ArrowLeft"},
     "Cursor zurück",
     "Cursor Up"},
    {"TasterDn",
     "DN",
     "DN",
     0,
     TasterDn_Click,
     TasterDn_MouseDown,
     {"ArrowDown", "ArrowRight"},
     "Cursor vor",
     "Cursor Down"},
    {"TasterMenu", "M", "M", 0, TasterMenu_Click, nullptr, {"M", "Escape"}, "Menü / zurück", "Menu / back"},
    {"TasterEnter",
     "E",
     "E",
     0,
     TasterEnter_Click,
     nullptr,
     {"E", "Enter"},
     "Enter / weiter",
     "Enter / forward"},
    {"TasterVol", "V", "V", 0, TasterVol_Click, nullptr, {"V", nullptr}, "Lautstärke", "Audio Volume"},
    {"TasterF1",
     "F1",
     "F1",
     0,
     TasterF1_Click,
     nullptr,
     {"F1", nullptr},
     "Funktion programmierbar",
     "Programmable Function"},
    {"KnopfInc",
     "+1",
     "+",
     +1,
     KnopfInc_Click,
     nullptr,
     {"+", nullptr},
     "Knopf nach rechts 1 Schritt",
     "Knob to right 1 step"},
    {"KnopfDec",
     "-1",
     "-",
     -1,
     KnopfDec_Click,
     nullptr,
     {"-", nullptr},
     "Knopf nach links 1 Schritt",
     "Knob to left 1 step"},
    {"KnopfInc10",
     "+10",
     "++",
     +10,
     KnopfInc10_Click,
     nullptr,
     {"PageUp", nullptr},
     "Knopf nach rechts 10 Schritte",
     "Knob to right 10 steps"},
    {"KnopfDec10",
     "-10",
     "--",
     -10,
     KnopfDec10_Click,
     nullptr,
     {"PageDown", nullptr},
     "Knopf nach links 10 Schritte",
     "Knob to left 10 steps"},
    {"TasterPwrOn", "PWR", "0/1", 0, TasterPwrOn_Click, nullptr, {nullptr, nullptr}, "Aus / Ein", "Off / On"},
};

// PanelOptions() and the JSON output list the option rows in this order.
constexpr PanelOption kOptions[] = {
    {"Option3", "3", Option3_Click},
    {"Option4", "4", Option4_Click},
    {"Option5", "5", Option5_Click},
    {"Option6", "6", Option6_Click},
};

// Returns the first row the predicate accepts, in table order, or null when none does. With
// duplicate matches the earlier row wins.
template <typename Row, typename Match>
const Row* FindRow(std::span<const Row> rows, Match match) {
  const auto it = std::find_if(rows.begin(), rows.end(), match);
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

std::span<const PanelInput> PanelInputs() { return kInputs; }
std::span<const PanelKey> PanelKeys() { return kKeys; }
std::span<const PanelOption> PanelOptions() { return kOptions; }

const PanelInput* FindPanelInput(std::string_view name) {
  return FindRow(PanelInputs(), [name](const PanelInput& i) { return name == i.name; });
}

const PanelInput* FindPanelInputOfControl(std::string_view control) {
  return FindRow(PanelInputs(), [control](const PanelInput& i) { return control == i.control; });
}

const PanelInput* FindKnobInput(int step) {
  // Every push button has knobStep 0, so without this guard a step of 0 would return the first
  // push button, TasterHelp. A step such as 5 matches no row and gives null.
  if (step == 0) return nullptr;
  return FindRow(PanelInputs(), [step](const PanelInput& i) { return i.knobStep == step; });
}

const PanelKey* FindPanelKey(std::string_view keyName) {
  // An empty name returns null without searching.
  if (keyName.empty()) return nullptr;
  return FindRow(PanelKeys(), [keyName](const PanelKey& k) { return keyName == k.name; });
}

const PanelOption* FindPanelOption(std::string_view name) {
  return FindRow(PanelOptions(), [name](const PanelOption& o) { return name == o.name; });
}

const PanelOption* FindPanelOptionOfControl(std::string_view control) {
  return FindRow(PanelOptions(), [control](const PanelOption& o) { return control == o.control; });
}

const PanelInput* PanelInputOfKey(std::string_view keyName) {
  if (keyName.empty()) return nullptr;
  return FindRow(PanelInputs(), [keyName](const PanelInput& i) {
    // The null test must come before the comparison, because comparing with a null char pointer
    // would build a string_view from null, which is undefined. For example, "ArrowLeft" is
    // TasterUp's second key, so it yields TasterUp.
    return std::any_of(i.keys.begin(), i.keys.end(), [keyName](const char* k) { return k && keyName == k; });
  });
}

const PanelInput* PanelInputOfVirtualKey(int code) {
  // 0 marks an unused slot in PanelKey::codes, so it is refused here. Otherwise it would match the
  // first row with an empty slot, "H". Page Up and Page Down hold only zeros, so no code reaches
  // them. For example, 187 finds the "+" row, whose name leads to KnopfInc.
  if (code == 0) return nullptr;
  const PanelKey* key = FindRow(PanelKeys(), [code](const PanelKey& k) {
    return std::find(k.codes.begin(), k.codes.end(), code) != k.codes.end();
  });
  return key ? PanelInputOfKey(key->name) : nullptr;
}

const PanelInput* PanelKeyDown(Simulator& sim, std::string_view keyName) {
  // Only the click handler runs, so the keyboard never starts a long press. TasterPwrOn lists no
  // keys and is never reached this way.
  const PanelInput* input = PanelInputOfKey(keyName);
  if (input) input->click(sim);
  return input;
}

}  // namespace di1
