// The panel's input table and the texts shared with every front end: what
// must hold for every row, the keys by name, and the JSON a web page reads.

#include "core/panel/panel_inputs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs_json.h"
#include "core/shell/info_text.h"
#include "core/shell/panel_texts.h"
#include "core/util/json_text.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::KeyEffect;
using test::OnMainPage;
using test::Panel;

// Counts how often each key name appears across the key lists of all inputs, skipping null
// entries, and checks that each named key exists. Then every panel key must be bound exactly once,
// and no nonzero code may sit on two keys; a zero code is skipped.
TEST(PanelInputTable, EveryKeyActsAsExactlyOneInput) {
  std::map<std::string, int> bound;
  for (const PanelInput& input : PanelInputs()) {
    for (const char* key : input.keys) {
      if (!key) continue;
      EXPECT_NE(FindPanelKey(key), nullptr) << input.control << " names an unknown key " << key;
      ++bound[key];
    }
  }
  std::set<int> codes;
  for (const PanelKey& key : PanelKeys()) {
    // operator[] inserts 0 for a key no input names, so an unbound key fails here with a count of
    // 0 instead of going unnoticed.
    EXPECT_EQ(bound[key.name], 1) << key.name;
    for (int code : key.codes) {
      if (code != 0) {
        EXPECT_TRUE(codes.insert(code).second) << "code " << code << " on two keys";
      }
    }
  }
}

TEST(PanelInputTable, NamesAreUniqueAndKnobStepsNameThemselves) {
  std::set<std::string> names, controls;
  for (const PanelInput& input : PanelInputs()) {
    EXPECT_TRUE(names.insert(input.name).second) << input.name;
    EXPECT_TRUE(controls.insert(input.control).second) << input.control;
    EXPECT_NE(std::string(input.german), "") << input.control;
    EXPECT_NE(std::string(input.english), "") << input.control;
    if (input.knobStep != 0) {
      // A knob row's name is its step, with an explicit plus for positive steps: step 10 must be
      // named "+10", and step -1 must be named "-1", where to_string supplies the minus.
      EXPECT_EQ(input.name, (input.knobStep > 0 ? "+" : "") + std::to_string(input.knobStep));
      // The lookup must return this very row of the table, compared by address.
      EXPECT_EQ(FindKnobInput(input.knobStep), &input);
    }
  }
  // Step 0 marks a row as no knob, so looking it up gives null, as does a step such as 2 that no
  // row carries.
  EXPECT_EQ(FindKnobInput(0), nullptr);
  EXPECT_EQ(FindKnobInput(2), nullptr);
}

TEST(PanelKeyNames, ActAsTheirButtons) {
  struct Case {
    const char* key;
    const char* input;  // null: no panel key
    KeyEffect effect;
  } cases[] = {
      {"Enter", "E", {13, 5, 30, false}},     {"E", "E", {13, 5, 30, false}},
      {"Escape", "M", {-1, 5, 30, false}},    {"ArrowLeft", "UP", {0, 4, 30, false}},
      {"ArrowDown", "DN", {0, 6, 30, false}}, {"H", "H", {0, 5, 30, true}},
      {"+", "+1", {0, 5, 31, false}},         {"-", "-1", {0, 5, 29, false}},
      {"PageUp", "+10", {0, 5, 40, false}},   {"PageDown", "-10", {0, 5, 20, false}},
      {"F1", "F1", {0, 5, 30, false}},        {"e", nullptr, {0, 5, 30, false}},  // letters are upper case
      {"Tab", nullptr, {0, 5, 30, false}},    {"", nullptr, {0, 5, 30, false}},
  };
  // Each key is pressed on the main page from the fixture's start state, which the cases show as
  // text 0, cursor 5, value 30, help off. Enter opens text 13, Escape gives -1, the arrows move
  // the cursor by one, + and - change the value by 1, and PageUp and PageDown change it by 10.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const PanelInput* acted = nullptr;
    const KeyEffect e = OnMainPage([&](Simulator& sim) { acted = PanelKeyDown(sim, c.key); });
    // The key must report the input row it acted as, or null for names with no panel key, such as
    // lower-case "e", "Tab" or the empty name.
    EXPECT_EQ(acted, c.input ? FindPanelInput(c.input) : nullptr);
    EXPECT_EQ(e.txtnr, c.effect.txtnr);
    // The cursor is compared only while the main page (text 0) is still shown; after Enter or
    // Escape another page is up.
    if (e.txtnr == 0) {
      EXPECT_EQ(e.csrnr, c.effect.csrnr);
    }
    EXPECT_EQ(e.value, c.effect.value);
    EXPECT_EQ(e.help, c.effect.help);
  }
}

// Codes 33 and 34 are not handled by the keyboard handler and leave the value at 30, so the ±10
// steps come only through the key names above.
TEST(PanelKeyNames, PageUpAndDownAreNoKeysOfTheInstrumentsKeyboard) {
  for (int code : {33, 34}) {
    bool handled = true;
    const KeyEffect e = OnMainPage([&](Simulator& sim) { handled = Picture1_KeyDown(sim, code); });
    EXPECT_FALSE(handled) << code;
    EXPECT_EQ(e.value, 30) << code;
  }
}

TEST(JsonText, EscapesWhatJsonMustAndPassesUtf8) {
  struct Case {
    const char* text;
    const char* json;
  } cases[] = {
      {"plain", "\"plain\""},
      {"say \"H\"", "\"say \\\"H\\\"\""},
      {"a\\b", "\"a\\\\b\""},
      {"Kennung f\xC3\xBCr\nZeigersignal", "\"Kennung f\xC3\xBCr\\nZeigersignal\""},
      {"\r\t\x01", "\"\\r\\t\\u0001\""},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendJsonString(out, c.text);
    EXPECT_EQ(out, c.json);
  }
}

// Brackets and braces balance outside strings, and strings close.
bool Balanced(const std::string& json) {
  // Stack of the brackets and braces not yet closed, innermost last.
  std::string open;
  bool inString = false;
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      // A backslash skips the next character, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '{' || c == '[')
      open += c;
    else if (c == '}' || c == ']') {
      // A closer must match the innermost opener: "{]" fails, and so does a closer with nothing
      // open.
      if (open.empty() || open.back() != (c == '}' ? '{' : '[')) return false;
      open.pop_back();
    }
  }
  return open.empty() && !inString;
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search resumes one character past each hit, so overlapping occurrences are counted too.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TableListings, HoldEveryRowAsJson) {
  const std::string inputs = PanelInputsJson();
  EXPECT_TRUE(Balanced(inputs));
  // Each input row and each option row carries one "control" field, and each key carries one
  // "codes" list.
  EXPECT_EQ(Count(inputs, "\"control\":"), PanelInputs().size() + PanelOptions().size());
  EXPECT_EQ(Count(inputs, "\"codes\":"), PanelKeys().size());
  // ArrowUp and ArrowLeft act as one input, and one key lists the codes 107 and 187 in that order.
  EXPECT_NE(inputs.find("\"keys\":[\"ArrowUp\",\"ArrowLeft\"]"), std::string::npos);
  EXPECT_NE(inputs.find("\"codes\":[107,187]"), std::string::npos);

  const std::string texts = PanelTextsJson();
  EXPECT_TRUE(Balanced(texts));
  EXPECT_EQ(Count(texts, "\"control\":"), PanelTexts().size());
}

TEST(PanelTexts, EveryInputHasItsTooltipAndEveryOptionItsCaption) {
  for (const PanelInput& input : PanelInputs()) {
    // The main window's tooltip for each input must repeat the input's own German and English
    // texts.
    const PanelText* tip = FindPanelText(TextWindow::Main, input.control, TextProperty::ToolTip);
    ASSERT_NE(tip, nullptr) << input.control;
    EXPECT_STREQ(tip->german, input.german);
    EXPECT_STREQ(tip->english, input.english);
  }
  for (const PanelOption& option : PanelOptions())
    EXPECT_NE(FindPanelText(TextWindow::Main, option.control, TextProperty::Caption), nullptr)
        << option.control;
  for (const PanelText& text : PanelTexts()) {
    EXPECT_NE(text.german, nullptr) << text.control;
    // Every tooltip text must belong to some input's control, so no tooltip is left without its
    // input.
    if (text.property == TextProperty::ToolTip) {
      EXPECT_NE(FindPanelInputOfControl(text.control), nullptr);
    }
  }
}

TEST(InfoText, HeadingByLanguageAndOnlyCrLfLineEnds) {
  for (bool english : {false, true}) {
    const std::string text = InfoText(english);
    // rfind with position 0 only matches at the start, so it returns 0 exactly when the text
    // begins with the heading and a blank line.
    EXPECT_EQ(text.rfind(english ? "DI1 Simulator:\r\n\r\n" : "DI1-Simulator:\r\n\r\n", 0), 0u);
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        // Each newline must follow a carriage return; a newline at position 0 fails.
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "at " << i;
      }
    }
  }
}

}  // namespace
}  // namespace di1
