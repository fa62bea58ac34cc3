#pragma once
// Every key and mouse gesture the simulator answers, in one table: the
// panel keys of the display area with Page Up and Page Down (from the panel's
// input table, core/panel/panel_inputs.h), the knob's mouse gestures (wheel,
// a drag on the knob) and the View menu's keys. The key-map window lists the
// table; the panel controls' tooltips end with their keys.

#include <QString>
#include <span>

namespace di1::desktop {

struct KeyBinding {
  const char* keys;        // as printed
  const char* germanKeys;  // where the German panel prints them otherwise, else null
  const char* german;      // what it does
  const char* english;
  const char* control;  // the panel control it acts as, or null
};

std::span<const KeyBinding> KeyBindings();

// The keys of a panel control joined by ", " (empty: it has none). Mouse
// gestures are left out: a tooltip names keys.
QString KeysOf(const char* control, bool english);

// The keys as printed on the German (false) or English (true) panel.
QString KeysText(const KeyBinding& binding, bool english);

// A tooltip text followed by the control's keys in brackets, or the text alone.
QString ToolTipWithKeys(const QString& text, const char* control, bool english);

}  // namespace di1::desktop
