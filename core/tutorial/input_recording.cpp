#include "core/tutorial/input_recording.h"

#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"

namespace di1 {

void BeginRecording(InputRecording& recording, int16_t language) {
  recording = InputRecording{};
  recording.startLanguage = language;
  recording.language = language;
}

void RecordInput(InputRecording& recording, int64_t atMs, const std::string& command) {
  if (command.empty()) return;
  recording.inputs.push_back({atMs, command});
  if (command == "restart") recording.lesson = 0;
  if (command == "lang de") recording.language = 0;
  if (command == "lang en") recording.language = -1;
}

void RecordLanguageAndLesson(InputRecording& recording, int64_t atMs, int16_t language, int lesson) {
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
  const auto waitUntil = [&](int64_t atMs) {
    if (atMs > now) script += "wait " + std::to_string(atMs - now) + "\n";
    if (atMs > now) now = atMs;
  };
  for (const RecordedInput& input : recording.inputs) {
    // A hold's time is part of it: the next input comes after its end.
    waitUntil(input.atMs);
    script += input.command + "\n";
    if (input.command.rfind("hold ", 0) == 0)
      now += std::stoll(input.command.substr(input.command.rfind(' ') + 1));
  }
  waitUntil(endMs);
  return script;
}

std::string CommandOfHandler(void (*handler)(Simulator&)) {
  struct Entry {
    void (*handler)(Simulator&);
    const char* command;
  };
  static constexpr Entry kEntries[] = {
      {TasterEnter_Click, "key E"}, {TasterMenu_Click, "key M"},    {TasterUp_Click, "key UP"},
      {TasterDn_Click, "key DN"},   {TasterHelp_Click, "key H"},    {TasterF1_Click, "key F1"},
      {TasterVol_Click, "key V"},   {TasterPwrOn_Click, "key PWR"}, {KnopfDec10_Click, "knob -10"},
      {KnopfDec_Click, "knob -1"},  {KnopfInc_Click, "knob +1"},    {KnopfInc10_Click, "knob +10"},
      {Option3_Click, "option 3"},  {Option4_Click, "option 4"},    {Option5_Click, "option 5"},
      {Option6_Click, "option 6"},
  };
  for (const Entry& e : kEntries)
    if (e.handler == handler) return e.command;
  return {};
}

}  // namespace di1
