#pragma once
// The panel texts that follow the language, all in one table: the enabled
// states of the two language menu items, menu captions, the tooltips of the
// push buttons and knob buttons, the captions of the option groups, the help
// window's caption and the captions of the remote-indicator picture's option
// buttons. Nothing else on the panel changes with the language.

#include <QWidget>
#include <span>

namespace di1::desktop {

enum class TextWindow { Main, Help, Picture };
enum class TextProperty { Enabled, Caption, ToolTip };

struct PanelText {
  TextWindow window;
  const char* control;  // object name; the window's own name means its caption
  TextProperty property;
  const char* german;   // for Enabled: "yes" or "no"
  const char* english;
};

std::span<const PanelText> PanelTexts();

struct PanelTextWindows {
  QWidget* main = nullptr;
  QWidget* help = nullptr;
  QWidget* picture = nullptr;
};

// Sets every text of the table for the language (false German, true English),
// in the order of the table.
void ApplyPanelTexts(const PanelTextWindows& windows, bool english);

}  // namespace di1::desktop
