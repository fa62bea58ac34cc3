#pragma once
// The one place where the desktop turns its key events into the key names of
// the panel's input table (core/panel/panel_inputs.h), named as a browser
// names them: "A".."Z" (upper case), "0".."9", "F1".."F12", "Enter",
// "Escape", " ", "PageUp", "PageDown", "ArrowLeft", "ArrowUp", "ArrowRight",
// "ArrowDown", "+", "-", and the numeric keypad's "*" and "/". The state of
// shift, control and alternate does not change the name; the main keyboard's
// plus key is "+" also where it carries "=" (and minus where it carries "_").
// Empty: a key the display area leaves to the window (Tab, Shift alone, ...).

#include <QString>
#include <Qt>

namespace di1::desktop {

QString PanelKeyName(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace di1::desktop
