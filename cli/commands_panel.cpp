// Panel commands: the push buttons, the keyboard, a held cursor button, the
// knob, the option buttons, the language items and the passing of time; and
// the panel's input table and panel texts as JSON.

#include <map>
#include <string>

#include "cli/commands_state.h"
#include "cli/runner.h"
#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/panel_inputs_json.h"
#include "core/panel/timer_actions.h"
#include "core/shell/panel_texts.h"
#include "core/shell/startup.h"

namespace di1::cli {
namespace {

using Args = std::vector<std::string>;
using Handler = void (*)(Simulator&);

Handler Lookup(const std::map<std::string, Handler>& choices, const std::string& name,
               const std::string& what) {
  auto it = choices.find(name);
  if (it == choices.end()) throw CommandError("unknown " + what + " '" + name + "'");
  return it->second;
}

// Milliseconds of virtual time: a whole number from 0 to a day.
int64_t ParseDuration(const std::string& text) {
  const long long ms = ParseNumber(text);
  if (ms < 0) throw CommandError("time must not be negative: " + text);
  if (ms > kMaxWaitMs) throw CommandError("time out of range 0.." + std::to_string(kMaxWaitMs) + ": " + text);
  return ms;
}

void Key(Runner& r, const Args& a) {
  const PanelInput* button = FindPanelInput(a[0]);
  if (!button || button->knobStep != 0) throw CommandError("unknown button '" + a[0] + "'");
  button->click(*r.sim);
}

void KeyCode(Runner& r, const Args& a) {
  const long long code = ParseNumber(a[0]);
  if (code < 0 || code > 255) throw CommandError("key code out of range 0..255: " + a[0]);
  Picture1_KeyDown(*r.sim, static_cast<int>(code));
}

// A key-down by its key name, as a front end's keyboard sends it; other keys
// do nothing, as on the display area.
void KeyName(Runner& r, const Args& a) { PanelKeyDown(*r.sim, a[0]); }

// Mouse down on UP or DN, the button held for MS ms, then released over it.
void Hold(Runner& r, const Args& a) {
  const PanelInput* button = FindPanelInput(a[0]);
  if (!button || !button->press) throw CommandError("hold takes UP or DN, not '" + a[0] + "'");
  const int64_t ms = ParseDuration(a[1]);
  button->press(*r.sim);
  Advance(r.clock, *r.sim, ms);
  button->click(*r.sim);
}

void Knob(Runner& r, const Args& a) {
  const long long step = ParseNumber(a[0]);
  const PanelInput* knob = step >= -10 && step <= 10 ? FindKnobInput(static_cast<int>(step)) : nullptr;
  if (!knob) throw CommandError("knob takes -10, -1, +1 or +10, not '" + a[0] + "'");
  knob->click(*r.sim);
}

void Option(Runner& r, const Args& a) {
  const PanelOption* option = FindPanelOption(a[0]);
  if (!option) throw CommandError("unknown option '" + a[0] + "'");
  option->click(*r.sim);
}

void Language(Runner& r, const Args& a) {
  static const std::map<std::string, Handler> kLanguages = {
      {"de", mnuDeutsch_Click},
      {"en", mnuEnglisch_Click},
  };
  Lookup(kLanguages, a[0], "language")(*r.sim);
}

void Wait(Runner& r, const Args& a) { Advance(r.clock, *r.sim, ParseDuration(a[0])); }

// The tables a web page reads: the panel's inputs and the panel texts.
void Inputs(Runner& r, const Args&) { *r.out << PanelInputsJson() << "\n"; }
void Texts(Runner& r, const Args&) { *r.out << PanelTextsJson() << "\n"; }

}  // namespace

void RegisterPanelCommands(CommandTable& table) {
  table["key"] = {"key E|M|UP|DN|H|F1|V|PWR", 1, 1, Key};
  table["keycode"] = {"keycode CODE", 1, 1, KeyCode};
  table["keyname"] = {"keyname NAME", 1, 1, KeyName};
  table["hold"] = {"hold UP|DN MS", 2, 2, Hold};
  table["knob"] = {"knob -10|-1|+1|+10", 1, 1, Knob};
  table["option"] = {"option 3|4|5|6", 1, 1, Option};
  table["lang"] = {"lang de|en", 1, 1, Language};
  table["wait"] = {"wait MS", 1, 1, Wait};
  table["inputs"] = {"inputs", 0, 0, Inputs};
  table["texts"] = {"texts", 0, 0, Texts};
  RegisterStateCommands(table);
}

}  // namespace di1::cli
