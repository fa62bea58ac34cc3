/*
 * Keeps a timed list of runner commands from a teaching session and turns it into a script that
 * replays it. BeginRecording resets everything. RecordInput appends a command and tracks language
 * and lesson. RecordLanguageAndLesson appends commands only for changes. RecordingScript writes
 * the list with waits, and CommandOfHandler maps a panel handler back to its command text.
 */
#include "core/tutorial/input_recording.h"

#include "core/panel/panel_inputs.h"

namespace di1 {

void BeginRecording(InputRecording& recording, int16_t language) {
  recording = InputRecording{};
  recording.startLanguage = language;
  recording.language = language;
}

void RecordInput(InputRecording& recording, int64_t atMs, const std::string& command) {
  // Empty commands are dropped, so they never appear in the script.
  if (command.empty()) return;
  recording.inputs.push_back({atMs, command});
  if (command == "restart") recording.lesson = 0;
  if (command == "lang de") recording.language = 0;
  if (command == "lang en") recording.language = -1;
}

void RecordLanguageAndLesson(InputRecording& recording, int64_t atMs, int16_t language, int lesson) {
  // Only zero against non-zero is compared, so any non-zero language counts as English.
  // RecordInput then updates recording.language from the command it appends.
  if ((language != 0) != (recording.language != 0))
    RecordInput(recording, atMs, language ? "lang en" : "lang de");
  if (lesson != recording.lesson) {
    recording.lesson = lesson;
    RecordInput(recording, atMs, "lesson " + std::to_string(lesson));
  }
}

std::string RecordingScript(const InputRecording& recording, int64_t endMs) {
  std::string script =
      "# DI1 teaching log: a runner script (di1-cli FILE, or Replay in the teaching log).\n"
      "# It begins with a fresh start; each input follows the time before it.\n";
  script += recording.startLanguage ? "lang en\n" : "lang de\n";
  script += "restart\n";
  int64_t now = 0;
  // A wait is written only for a positive gap, so `now` never moves backwards. Inputs at the same
  // time, or inside a hold's span, get no wait.
  const auto waitUntil = [&](int64_t atMs) {
    if (atMs > now) script += "wait " + std::to_string(atMs - now) + "\n";
    if (atMs > now) now = atMs;
  };
  for (const RecordedInput& input : recording.inputs) {
    // A hold's time is part of it: the next input comes after its end.
    waitUntil(input.atMs);
    script += input.command + "\n";
    // The hold's length is its last word. For example, a hold ending in "300" at 1000 ms moves now
    // to 1300, so a next input at 1200 gets no wait.
    if (input.command.rfind("hold ", 0) == 0)
      now += std::stoll(input.command.substr(input.command.rfind(' ') + 1));
  }
  waitUntil(endMs);
  return script;
}

// Push buttons and knob steps are searched first, then option buttons; the first handler that
// matches gives the command.
std::string CommandOfHandler(void (*handler)(Simulator&)) {
  for (const PanelInput& input : PanelInputs())
    if (input.click == handler) return (input.knobStep ? "knob " : "key ") + std::string(input.name);
  for (const PanelOption& option : PanelOptions())
    if (option.click == handler) return "option " + std::string(option.name);
  return {};
}

}  // namespace di1
