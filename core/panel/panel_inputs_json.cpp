/*
 * Serialises the three panel tables into one JSON object on a single line, in table order, by
 * appending to one string. Text goes through AppendJsonString and numbers through std::to_string.
 * longPress reports only whether the input has a press handler, and options leave their handlers
 * out. A `first` flag in each loop puts commas between elements only.
 */
#include "core/panel/panel_inputs_json.h"

#include "core/panel/panel_inputs.h"
#include "core/util/json_text.h"

namespace di1 {
namespace {

// Every text field passed here is non-null in the tables. Only the key slots carry nulls, and
// their loop skips them.
void AppendField(std::string& out, std::string_view name, std::string_view value) {
  AppendJsonString(out, name);
  out += ':';
  AppendJsonString(out, value);
}

void AppendInput(std::string& out, const PanelInput& input) {
  out += '{';
  AppendField(out, "control", input.control);
  out += ',';
  AppendField(out, "name", input.name);
  out += ',';
  AppendField(out, "caption", input.caption);
  out += ",\"knobStep\":" + std::to_string(input.knobStep);
  out += ",\"longPress\":";
  out += input.press ? "true" : "false";
  out += ",\"keys\":[";
  bool first = true;
  for (const char* key : input.keys) {
    // Null slots are dropped, so TasterPwrOn gets "keys":[] and Help gets a one-element list.
    if (!key) continue;
    if (!first) out += ',';
    AppendJsonString(out, key);
    first = false;
  }
  out += "],";
  AppendField(out, "german", input.german);
  out += ',';
  AppendField(out, "english", input.english);
  out += '}';
}

void AppendKey(std::string& out, const PanelKey& key) {
  out += '{';
  AppendField(out, "name", key.name);
  out += ',';
  AppendField(out, "english", key.english);
  out += ',';
  AppendField(out, "german", key.german);
  out += ",\"codes\":[";
  bool first = true;
  for (int code : key.codes) {
    // A zero marks an unused code. PageUp therefore gets "codes":[] and "+" gets [107,187].
    if (code == 0) continue;
    if (!first) out += ',';
    out += std::to_string(code);
    first = false;
  }
  out += "]}";
}

}  // namespace

std::string PanelInputsJson() {
  std::string out = "{\"inputs\":[";
  bool first = true;
  for (const PanelInput& input : PanelInputs()) {
    if (!first) out += ',';
    AppendInput(out, input);
    first = false;
  }
  out += "],\"keys\":[";
  first = true;
  for (const PanelKey& key : PanelKeys()) {
    if (!first) out += ',';
    AppendKey(out, key);
    first = false;
  }
  out += "],\"options\":[";
  first = true;
  for (const PanelOption& option : PanelOptions()) {
    if (!first) out += ',';
    out += '{';
    AppendField(out, "control", option.control);
    out += ',';
    AppendField(out, "name", option.name);
    out += '}';
    first = false;
  }
  out += "]}";
  return out;
}

}  // namespace di1
