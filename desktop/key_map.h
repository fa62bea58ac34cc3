#pragma once
// The keyboard of the display area as the platform virtual key codes the
// panel's key table is written in: Enter 13, Escape 27, Page Up and Page
// Down 33 and 34, arrows 37..40,
// letters 65..90, digits 48..57, F1..F12 112..123, plus and minus of the
// numeric keypad 107 and 109, of the main keyboard 187 and 189. The state of
// shift, control and alternate does not change the code. 0 means the key
// has no code the panel could use.

#include <Qt>

namespace di1::desktop {

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace di1::desktop
