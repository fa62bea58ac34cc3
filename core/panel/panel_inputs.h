#pragma once
// The panel's inputs in one table, for every front end: the eight push
// buttons and the knob's four buttons, each with its control name, the name
// the runner's commands take, the caption printed on it, its handler, its keys
// and what it does in German and English (the tooltip text).
//
// Keys are named as a browser's KeyboardEvent.key names them ("Enter",
// "Escape", "ArrowUp", "PageUp", "+", "F1"), letters in upper case whatever
// the shift state. The main keyboard's plus and minus keys are "+" and "-"
// also where they carry "=" and "_". Each front end turns its own key events
// into these names in one place (the desktop: desktop/key_map.cpp). The
// keyboard's virtual key codes (Enter 13, E 69, plus 107 and 187, ...) belong
// to the keys the instrument's own keyboard handler knows. Page Up and Page Down (the knob
// ten steps) have no such code: only a front end's key name reaches them.

#include <array>
#include <span>
#include <string_view>

namespace di1 {

struct Simulator;

using PanelHandler = void (*)(Simulator&);

// Texts are UTF-8 C strings, so that a C interface can hand them on.
struct PanelKey {
  const char* name;          // "ArrowUp"
  const char* english;       // as a key map prints it: "Up"
  const char* german;        // "Pfeil hoch"
  std::array<int, 2> codes;  // the instrument keyboard's virtual key codes; 0: none
};

struct PanelInput {
  const char* control;  // "TasterEnter", "KnopfInc10"
  const char* name;     // "E", "PWR", "+1", "-10"
  const char* caption;  // on the button: "E", "0/1", "++"
  int knobStep;         // -10, -1, +1, +10; 0 for a push button
  PanelHandler click;
  PanelHandler press;               // the mouse going down on it (a long press may follow), or null
  std::array<const char*, 2> keys;  // key names; null: none
  const char* german;               // what it does: "Cursor zurück"
  const char* english;              // "Cursor Up"
};

// The option buttons that set the flight situation, in their two groups
// (mode: Option3, Option4; direction: Option5, Option6). Their captions follow
// the language: they are panel texts (core/shell/panel_texts.h).
struct PanelOption {
  const char* control;  // "Option3"
  const char* name;     // "3", as the runner's option command takes it
  PanelHandler click;
};

// In the order a key map lists them: help, cursor, menu, enter, volume, F1,
// the knob, and the power button last (it has no key).
std::span<const PanelInput> PanelInputs();
std::span<const PanelKey> PanelKeys();
std::span<const PanelOption> PanelOptions();

// Lookups; null when there is none.
const PanelInput* FindPanelInput(std::string_view name);
const PanelInput* FindPanelInputOfControl(std::string_view control);
const PanelInput* FindKnobInput(int step);
const PanelInput* PanelInputOfKey(std::string_view keyName);
const PanelInput* PanelInputOfVirtualKey(int code);
const PanelKey* FindPanelKey(std::string_view keyName);
const PanelOption* FindPanelOption(std::string_view name);
const PanelOption* FindPanelOptionOfControl(std::string_view control);

// A key-down named by its key name: runs the input's click exactly as a
// click would and returns the input, or returns null for any other key.
const PanelInput* PanelKeyDown(Simulator& sim, std::string_view keyName);

}  // namespace di1
