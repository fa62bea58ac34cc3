/*
 * Walks the core's panel text table and applies each entry's text, in the chosen language, to the
 * matching Qt object in one of three windows. Each entry resolves first to a window, then to the
 * window itself or to a descendant with the entry's object name. Entries whose window or control
 * is absent are skipped without notice, and the entry's property decides how the text is applied.
 */
#include "desktop/panel_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>

namespace di1::desktop {
namespace {

QWidget* WindowOf(const PanelTextWindows& windows, TextWindow window) {
  switch (window) {
    case TextWindow::Main:
      return windows.main;
    case TextWindow::Help:
      return windows.help;
    case TextWindow::Picture:
      return windows.picture;
  }
  // Reached only for a window value outside the three cases, which makes the caller skip the
  // entry.
  return nullptr;
}

void SetCaption(QObject* target, const QString& text) {
  // A target of any other type, such as a plain label or a child widget that is not a window, is
  // left unchanged.
  if (auto* action = qobject_cast<QAction*>(target))
    action->setText(text);
  else if (auto* frame = qobject_cast<QGroupBox*>(target))
    frame->setTitle(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(target))
    button->setText(text);
  else if (auto* widget = qobject_cast<QWidget*>(target); widget && widget->isWindow())
    widget->setWindowTitle(text);
}

void SetEnabled(QObject* target, bool enabled) {
  if (auto* action = qobject_cast<QAction*>(target))
    action->setEnabled(enabled);
  else if (auto* widget = qobject_cast<QWidget*>(target))
    widget->setEnabled(enabled);
}

}  // namespace

void ApplyPanelTexts(const PanelTextWindows& windows, bool english) {
  for (const PanelText& entry : PanelTexts()) {
    QWidget* window = WindowOf(windows, entry.window);
    if (!window) continue;
    // The window's own name is checked first, so an entry can address the window itself, for
    // example to set its title.
    QObject* target = window->objectName() == QLatin1String(entry.control)
                          ? static_cast<QObject*>(window)
                          : window->findChild<QObject*>(QLatin1String(entry.control));
    if (!target) continue;
    const QString text = QString::fromUtf8(english ? entry.english : entry.german);
    switch (entry.property) {
      case TextProperty::Enabled:
        // Enabled entries carry text as well: exactly "yes" enables the control, and any other
        // text disables it.
        SetEnabled(target, text == QLatin1String("yes"));
        break;
      case TextProperty::Caption:
        SetCaption(target, text);
        break;
      case TextProperty::ToolTip:
        if (auto* widget = qobject_cast<QWidget*>(target)) widget->setToolTip(text);
        break;
    }
  }
}

}  // namespace di1::desktop
