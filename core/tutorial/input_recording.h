#pragma once
// A teaching session as a script of the headless runner: every input with
// the time before it, from a fresh start on, so that the script replays to
// the same screen (di1-cli SCRIPT, or the desktop's teaching log).

#include <cstdint>
#include <string>
#include <vector>

namespace di1 {

struct Simulator;

struct RecordedInput {
  int64_t atMs = 0;     // since the recording began
  std::string command;  // a panel command (core/tutorial/panel_script.h)
};

struct InputRecording {
  int16_t startLanguage = 0;  // the language of the fresh start it began with
  std::vector<RecordedInput> inputs;
  // What the recording last noted, so front ends can note changes.
  int16_t language = 0;
  int lesson = 0;
};

// Begins afresh at a fresh start in `language` (time 0).
void BeginRecording(InputRecording& recording, int16_t language);

// Notes an input at `atMs`; "restart" also notes that the lesson is back at 0.
void RecordInput(InputRecording& recording, int64_t atMs, const std::string& command);

// Notes a language or lesson that differs from the last noted one (after an
// input or a window changed it) as "lang de|en" or "lesson N".
void RecordLanguageAndLesson(InputRecording& recording, int64_t atMs, int16_t language, int lesson);

// The runner script: the start language and a restart, then each input after
// a wait for the time before it, and a last wait up to `endMs`.
std::string RecordingScript(const InputRecording& recording, int64_t endMs);

// The panel command of a push button, knob step or option button handler
// ("key E", "knob -10", "option 6"); empty for any other function.
std::string CommandOfHandler(void (*handler)(Simulator&));

}  // namespace di1
