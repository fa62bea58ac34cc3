#pragma once
// The controls of the main window's client area (6060 x 7665 twips), placed
// exactly as the panel was designed: the grey face and the knob, the display
// area, the eight push buttons, the knob's four buttons, the brand caption,
// the status label and the two option groups. The captions and core handlers
// come from the core's tables (core/panel/panel_inputs.h,
// core/shell/panel_texts.h); wiring them is the main window's job.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <vector>

#include "core/simulator.h"
#include "desktop/cached_text_label.h"
#include "desktop/display_widget.h"

namespace di1::desktop {

inline constexpr int kClientWidthTwips = 6060;
inline constexpr int kClientHeightTwips = 7665;

using CoreHandler = void (*)(Simulator&);

struct PanelButton {
  QPushButton* button;
  CoreHandler click;
};

struct PanelOption {
  QRadioButton* button;
  CoreHandler click;
};

struct PanelControls {
  DisplayWidget* display = nullptr;   // Picture1
  QLabel* brand = nullptr;            // Label1
  CachedTextLabel* status = nullptr;  // Label4
  std::vector<PanelButton> buttons;   // the Taster... and Knopf... buttons
  std::vector<PanelOption> options;   // Option3..Option6
};

// The brand caption on the instrument's face.
inline constexpr const char* kBrandCaption = "DI1 GLIDE COMPUTER";

// Builds every control as a child of `client` and sets the tab order.
PanelControls BuildPanel(QWidget* client, Display& display);

}  // namespace di1::desktop
