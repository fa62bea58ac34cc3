#pragma once
// Sets the panel texts that follow the language (the table in
// core/shell/panel_texts.h) on the main window, the help window and the
// remote-indicator picture window.

#include <QWidget>

#include "core/shell/panel_texts.h"

namespace di1::desktop {

struct PanelTextWindows {
  QWidget* main = nullptr;
  QWidget* help = nullptr;
  QWidget* picture = nullptr;
};

// Sets every text of the table for the language (false German, true English),
// in the order of the table.
void ApplyPanelTexts(const PanelTextWindows& windows, bool english);

}  // namespace di1::desktop
