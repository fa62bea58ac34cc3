/*
 * Turns one script line into a PanelCommand and runs it on a simulator. ParsePanelCommand splits
 * the line on whitespace, matches the verb and its exact argument count, and resolves names
 * through the panel's input, key, knob, option and language tables into function pointers or a
 * number. RunPanelCommand dispatches on the kind: a Hold calls the press handler, advances the
 * virtual clock by the held time, then calls the click handler. Every kind ends with SyncTimers,
 * so the simulator's timers follow the clock after each command.
 */
#include "core/tutorial/panel_script.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "core/logic/lesson.h"
#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/timer_actions.h"
#include "core/panel/virtual_clock.h"
#include "core/shell/restart.h"
#include "core/shell/startup.h"
#include "core/simulator.h"

namespace di1 {
namespace {

using Handler = void (*)(Simulator&);

struct Language {
  std::string_view name;
  Handler call;
};
// Each language verb maps to its menu handler; FindLanguage compares names exactly, so "DE" is
// rejected.
constexpr Language kLanguages[] = {{"de", mnuDeutsch_Click}, {"en", mnuEnglisch_Click}};

const Language* FindLanguage(std::string_view name) {
  for (const Language& l : kLanguages)
    if (l.name == name) return &l;
  return nullptr;
}

// Accepts only a whole-string decimal integer within [low, high]: "5000" gives 5000, while "12x",
// "" or a value past high gives nullopt.
std::optional<int64_t> Number(std::string_view s, int64_t low, int64_t high) {
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

std::optional<PanelCommand> ParsePanelCommand(std::string_view line, std::string* error) {
  std::vector<std::string> w;
  // Reading words with >> makes any run of blanks a separator, and leading or trailing blanks
  // vanish.
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) w.push_back(word);
  const auto fail = [&](const std::string& why) -> std::optional<PanelCommand> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (w.empty()) return fail("empty command");
  const std::string& verb = w[0];
  // True when exactly n arguments follow the verb, so extra words reject the line.
  const auto args = [&](size_t n) { return w.size() == n + 1; };
  PanelCommand c;
  const PanelInput* input = nullptr;
  const PanelOption* option = nullptr;
  const Language* language = nullptr;
  // Strips one leading '+' and then accepts -10..10: "+10" gives 10, "-1" gives -1, "10" gives 10,
  // and "+-1" is refused. A number with no knob input gives nullptr.
  const auto knob = [](std::string_view step) {
    const bool plus = step.starts_with('+');
    if (plus) step.remove_prefix(1);
    const std::optional<int64_t> n = plus && step.starts_with('-') ? std::nullopt : Number(step, -10, 10);
    return n ? FindKnobInput(static_cast<int>(*n)) : nullptr;
  };
  // The knobStep == 0 test keeps knob inputs out of "key". Each branch tests its verb first, so a
  // later test failing in a branch falls through to the final else.
  if (verb == "key" && args(1) && (input = FindPanelInput(w[1])) && input->knobStep == 0) {
    c.call = input->click;
  } else if (verb == "keyname" && args(1) && FindPanelKey(w[1]) && (input = PanelInputOfKey(w[1]))) {
    c.call = input->click;  // a key acts as a click, exactly as PanelKeyDown
  } else if (verb == "knob" && args(1) && (input = knob(w[1]))) {
    c.call = input->click;
  } else if (verb == "option" && args(1) && (option = FindPanelOption(w[1]))) {
    c.call = option->click;
  } else if (verb == "lang" && args(1) && (language = FindLanguage(w[1]))) {
    c.call = language->call;
  } else if (verb == "restart" && args(0)) {
    c.call = RestartSimulator;
  } else if (verb == "keycode" && args(1) && Number(w[1], 0, 255)) {
    c.kind = PanelCommand::Kind::KeyCode;
    c.number = *Number(w[1], 0, 255);
  } else if (verb == "hold" && args(2) && (input = FindPanelInput(w[1])) && input->press &&
             Number(w[2], 0, kLongestWaitMs)) {
    c.kind = PanelCommand::Kind::Hold;
    c.call = input->press;
    c.release = input->click;
    c.number = *Number(w[2], 0, kLongestWaitMs);
  } else if (verb == "wait" && args(1) && Number(w[1], 0, kLongestWaitMs)) {
    c.kind = PanelCommand::Kind::Wait;
    c.number = *Number(w[1], 0, kLongestWaitMs);
  } else if (verb == "lesson" && args(1) && Number(w[1], kTopicList, kLastLesson)) {
    c.kind = PanelCommand::Kind::Lesson;
    c.number = *Number(w[1], kTopicList, kLastLesson);
  } else {
    // The message repeats the whole line so the caller can show which command failed.
    return fail("not a panel command: " + std::string(line));
  }
  return c;
}

void RunPanelCommand(Simulator& sim, VirtualClock& clock, const PanelCommand& c) {
  switch (c.kind) {
    case PanelCommand::Kind::Call:
      c.call(sim);
      break;
    case PanelCommand::Kind::KeyCode:
      Picture1_KeyDown(sim, static_cast<int>(c.number));
      break;
    case PanelCommand::Kind::Hold:
      c.call(sim);
      Advance(clock, sim, c.number);
      c.release(sim);
      break;
    case PanelCommand::Kind::Wait:
      Advance(clock, sim, c.number);
      break;
    case PanelCommand::Kind::Lesson:
      SetLesson(sim, static_cast<int>(c.number));
      break;
  }
  // Runs after every kind, including a plain Call, so timer state always matches the clock.
  SyncTimers(clock, sim);
}

}  // namespace di1
