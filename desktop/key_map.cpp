/*
 * Maps a Qt key code to the panel's key name: ranges for letters, digits and function keys first,
 * then a switch for the named keys. Any key that matches nothing gives an empty string. Modifiers
 * only decide whether "*" and "/" count, and only the keypad ones do.
 */
#include "desktop/key_map.h"

namespace di1::desktop {

QString PanelKeyName(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // The offset relies on Qt numbering A..Z, 0..9 and F1..F12 without gaps; for example, Qt::Key_C
  // is Key_A + 2, which gives 'A' + 2, "C".
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return QChar('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return QChar('0' + (qtKey - Qt::Key_0));
  // Example: Key_F5 is Key_F1 + 4, which gives "F" followed by 1 + 4, "F5".
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return QStringLiteral("F%1").arg(1 + qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("Enter");
    case Qt::Key_Escape:
      return QStringLiteral("Escape");
    case Qt::Key_Space:
      return QStringLiteral(" ");
    case Qt::Key_PageUp:
      return QStringLiteral("PageUp");
    case Qt::Key_PageDown:
      return QStringLiteral("PageDown");
    case Qt::Key_Left:
      return QStringLiteral("ArrowLeft");
    case Qt::Key_Up:
      return QStringLiteral("ArrowUp");
    case Qt::Key_Right:
      return QStringLiteral("ArrowRight");
    case Qt::Key_Down:
      return QStringLiteral("ArrowDown");
    // The main keyboard's plus key carries "=" on some layouts and "*" with
    // shift on others; the key, not the character, counts.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return QStringLiteral("+");
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return QStringLiteral("-");
    case Qt::Key_Asterisk:
      // The main keyboard's asterisk and slash get no name, so the display area leaves them to the
      // window.
      return keypad ? QStringLiteral("*") : QString();
    case Qt::Key_Slash:
      return keypad ? QStringLiteral("/") : QString();
    default:
      return {};
  }
}

}  // namespace di1::desktop
