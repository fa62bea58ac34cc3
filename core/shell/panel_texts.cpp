/*
 * Builds the table of language-dependent panel texts once, then serves it by lookup and as JSON.
 * kRows holds the literal rows. MakeTexts copies them and fills each tooltip row left null from
 * the panel input that has the same control name. PanelTexts keeps that result in a function-local
 * static, so every call returns a span over the same vector. FindPanelText searches it linearly,
 * and PanelTextsJson writes it in table order, using WindowName and PropertyName for the enum
 * fields.
 */
#include "core/shell/panel_texts.h"

#include <cstring>
#include <vector>

#include "core/panel/panel_inputs.h"
#include "core/util/json_text.h"

namespace di1 {
namespace {

using W = TextWindow;
using P = TextProperty;

// The tooltips of the push buttons and knob buttons are the inputs' texts:
// their rows here leave the texts null and take them from the input table.
constexpr PanelText kRows[] = {
    {W::Main, "mnuDeutsch", P::Enabled, "no", "yes"},
    {W::Main, "mnuEnglisch", P::Enabled, "yes", "no"},
    {W::Main, "mnuDI1Rzeigen", P::Caption, "DU1V zeigen", "show DU1V"},
    {W::Main, "mnuLernen", P::Caption, "&Lernen", "&Learn"},
    {W::Main, "TasterHelp", P::ToolTip, nullptr, nullptr},
    {W::Main, "TasterUp", P::ToolTip, nullptr, nullptr},
    {W::Main, "TasterDn", P::ToolTip, nullptr, nullptr},
    {W::Main, "TasterMenu", P::ToolTip, nullptr, nullptr},
    {W::Main, "KnopfDec", P::ToolTip, nullptr, nullptr},
    {W::Main, "KnopfDec10", P::ToolTip, nullptr, nullptr},
    {W::Main, "KnopfInc", P::ToolTip, nullptr, nullptr},
    {W::Main, "KnopfInc10", P::ToolTip, nullptr, nullptr},
    {W::Main, "TasterEnter", P::ToolTip, nullptr, nullptr},
    {W::Main, "TasterVol", P::ToolTip, nullptr, nullptr},
    {W::Main, "TasterF1", P::ToolTip, nullptr, nullptr},
    {W::Main, "TasterPwrOn", P::ToolTip, nullptr, nullptr},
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

// Only the german pointer is tested. In kRows every row with a german text also has an english
// one, so a non-null german means the row is complete and is left as it is.
std::vector<PanelText> MakeTexts() {
  std::vector<PanelText> texts(std::begin(kRows), std::end(kRows));
  for (PanelText& text : texts) {
    if (text.german) continue;
    const PanelInput* input = FindPanelInputOfControl(text.control);
    // A row whose control matches no input gets empty strings rather than null, so callers and the
    // JSON writer never see a null text.
    text.german = input ? input->german : "";
    text.english = input ? input->english : "";
  }
  return texts;
}

// Each enumerator returns inside the switch; the final empty string is reached only by a value
// outside the enum.
const char* WindowName(TextWindow window) {
  switch (window) {
    case W::Main:
      return "main";
    case W::Help:
      return "help";
    case W::Picture:
      return "picture";
  }
  return "";
}

// As in WindowName, the trailing empty return is reached only by a value outside the enum.
const char* PropertyName(TextProperty property) {
  switch (property) {
    case P::Enabled:
      return "enabled";
    case P::Caption:
      return "caption";
    case P::ToolTip:
      return "toolTip";
  }
  return "";
}

}  // namespace

std::span<const PanelText> PanelTexts() {
  // The static is initialised on the first call, thread-safely as C++ guarantees, and lives until
  // the program ends. Spans from here and pointers from FindPanelText therefore stay valid.
  static const std::vector<PanelText> texts = MakeTexts();
  return texts;
}

// The first row matching window, property and name wins. `control` must be a valid C string,
// because strcmp reads it.
const PanelText* FindPanelText(TextWindow window, const char* control, TextProperty property) {
  for (const PanelText& text : PanelTexts())
    if (text.window == window && text.property == property && std::strcmp(text.control, control) == 0)
      return &text;
  return nullptr;
}

std::string PanelTextsJson() {
  std::string out = "[";
  for (const PanelText& text : PanelTexts()) {
    // A size above 1 means an object is already written. The first object therefore gets no
    // leading comma and each later one does; an empty table yields "[]".
    if (out.size() > 1) out += ',';
    out += "{\"window\":";
    AppendJsonString(out, WindowName(text.window));
    out += ",\"control\":";
    AppendJsonString(out, text.control);
    out += ",\"property\":";
    AppendJsonString(out, PropertyName(text.property));
    out += ",\"german\":";
    AppendJsonString(out, text.german);
    out += ",\"english\":";
    AppendJsonString(out, text.english);
    out += '}';
  }
  out += ']';
  return out;
}

}  // namespace di1
