#include "desktop/panel_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <cstring>

namespace di1::desktop {
namespace {

using W = TextWindow;
using P = TextProperty;

constexpr PanelText kTexts[] = {
    {W::Main, "mnuDeutsch", P::Enabled, "no", "yes"},
    {W::Main, "mnuEnglisch", P::Enabled, "yes", "no"},
    {W::Main, "mnuDI1Rzeigen", P::Caption, "DU1V zeigen", "show DU1V"},
    {W::Main, "mnuLernen", P::Caption, "&Lernen", "&Learn"},
    {W::Main, "TasterHelp", P::ToolTip, "Hilfetext", "Help Text"},
    {W::Main, "TasterUp", P::ToolTip, "Cursor zurück", "Cursor Up"},
    {W::Main, "TasterDn", P::ToolTip, "Cursor vor", "Cursor Down"},
    {W::Main, "TasterMenu", P::ToolTip, "Menü / zurück", "Menu / back"},
    {W::Main, "KnopfDec", P::ToolTip, "Knopf nach links 1 Schritt", "Knob to left 1 step"},
    {W::Main, "KnopfDec10", P::ToolTip, "Knopf nach links 10 Schritte", "Knob to left 10 steps"},
    {W::Main, "KnopfInc", P::ToolTip, "Knopf nach rechts 1 Schritt", "Knob to right 1 step"},
    {W::Main, "KnopfInc10", P::ToolTip, "Knopf nach rechts 10 Schritte", "Knob to right 10 steps"},
    {W::Main, "TasterEnter", P::ToolTip, "Enter / weiter", "Enter / forward"},
    {W::Main, "TasterVol", P::ToolTip, "Lautstärke", "Audio Volume"},
    {W::Main, "TasterF1", P::ToolTip, "Funktion programmierbar", "Programmable Function"},
    {W::Main, "TasterPwrOn", P::ToolTip, "Aus / Ein", "Off / On"},
    {W::Help, "KvHelpF1", P::Caption, "Hilfetext", "Help Text"},
    {W::Main, "Frame2", P::Caption, "Betriebsart", "Mode"},
    {W::Main, "Option3", P::Caption, "Variometer", "Variometer"},
    {W::Main, "Option4", P::Caption, "Sollfahrt", "Speed Command"},
    {W::Main, "Frame3", P::Caption, "Richtung", "Flight Condition"},
    {W::Main, "Option5", P::Caption, "Kreisflug", "Circling Flight"},
    {W::Main, "Option6", P::Caption, "Geradeausflug", "Straight Flight"},
    {W::Picture, "Option1", P::Caption, "Zeile oben", "upper line"},
    {W::Picture, "Option2", P::Caption, "mittleres Steigen", "average climb"},
    {W::Picture, "Option3", P::Caption, "Zeile unten", "lower line"},
    {W::Picture, "Option4", P::Caption, "Sollfahrt (SFI)", "speed command (SCI)"},
    {W::Picture, "Option5", P::Caption, "Kennung für\nZeigersignal", "marker for\npointer signal"},
};

QWidget* WindowOf(const PanelTextWindows& windows, TextWindow window) {
  switch (window) {
    case TextWindow::Main: return windows.main;
    case TextWindow::Help: return windows.help;
    case TextWindow::Picture: return windows.picture;
  }
  return nullptr;
}

void SetCaption(QObject* target, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(target)) action->setText(text);
  else if (auto* frame = qobject_cast<QGroupBox*>(target)) frame->setTitle(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(target)) button->setText(text);
  else if (auto* widget = qobject_cast<QWidget*>(target); widget && widget->isWindow()) widget->setWindowTitle(text);
}

void SetEnabled(QObject* target, bool enabled) {
  if (auto* action = qobject_cast<QAction*>(target)) action->setEnabled(enabled);
  else if (auto* widget = qobject_cast<QWidget*>(target)) widget->setEnabled(enabled);
}

}  // namespace

std::span<const PanelText> PanelTexts() { return kTexts; }

void ApplyPanelTexts(const PanelTextWindows& windows, bool english) {
  for (const PanelText& entry : kTexts) {
    QWidget* window = WindowOf(windows, entry.window);
    if (!window) continue;
    QObject* target = window->objectName() == QLatin1String(entry.control)
                          ? static_cast<QObject*>(window)
                          : window->findChild<QObject*>(QLatin1String(entry.control));
    if (!target) continue;
    const QString text = QString::fromUtf8(english ? entry.english : entry.german);
    switch (entry.property) {
      case TextProperty::Enabled: SetEnabled(target, text == QLatin1String("yes")); break;
      case TextProperty::Caption: SetCaption(target, text); break;
      case TextProperty::ToolTip:
        if (auto* widget = qobject_cast<QWidget*>(target)) widget->setToolTip(text);
        break;
    }
  }
}

}  // namespace di1::desktop
