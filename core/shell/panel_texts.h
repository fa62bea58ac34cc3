#pragma once
// The panel texts that follow the language, all in one table: the enabled
// states of the two language menu items, menu captions, the tooltips of the
// push buttons and knob buttons (the inputs' own texts from
// core/panel/panel_inputs.h), the captions of the option groups, the help
// window's caption and the captions of the remote-indicator picture's option
// buttons. Nothing else on the panel changes with the language. Every front
// end sets them in the order of the table when the core asks
// (Host::panelTextsDue).

#include <span>
#include <string>

namespace di1 {

enum class TextWindow { Main, Help, Picture };
enum class TextProperty { Enabled, Caption, ToolTip };

// Texts are UTF-8; a line feed breaks a caption in two lines.
struct PanelText {
  TextWindow window;
  const char* control;  // the control's name; the window's own name means its caption
  TextProperty property;
  const char* german;  // for Enabled: "yes" or "no"
  const char* english;
};

std::span<const PanelText> PanelTexts();

// The text of one control's property, or null when the table has none.
const PanelText* FindPanelText(TextWindow window, const char* control, TextProperty property);

// The table as JSON for a front end that does not read C++: an array of
// {"window": "main"|"help"|"picture", "control", "property":
// "enabled"|"caption"|"toolTip", "german", "english"} in the table's order.
std::string PanelTextsJson();

}  // namespace di1
