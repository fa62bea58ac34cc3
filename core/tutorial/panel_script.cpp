#include "core/tutorial/panel_script.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "core/logic/lesson.h"
#include "core/panel/panel_input.h"
#include "core/panel/timer_actions.h"
#include "core/panel/virtual_clock.h"
#include "core/shell/restart.h"
#include "core/shell/startup.h"
#include "core/simulator.h"

namespace di1 {
namespace {

using Handler = void (*)(Simulator&);

struct Named {
  std::string_view name;
  Handler call;
  Handler release = nullptr;
};

constexpr Named kButtons[] = {
    {"E", TasterEnter_Click}, {"M", TasterMenu_Click}, {"UP", TasterUp_Click}, {"DN", TasterDn_Click},
    {"H", TasterHelp_Click},  {"F1", TasterF1_Click},  {"V", TasterVol_Click}, {"PWR", TasterPwrOn_Click},
};
constexpr Named kKnob[] = {
    {"-10", KnopfDec10_Click}, {"-1", KnopfDec_Click},    {"+1", KnopfInc_Click},
    {"1", KnopfInc_Click},     {"+10", KnopfInc10_Click}, {"10", KnopfInc10_Click},
};
constexpr Named kOptions[] = {
    {"3", Option3_Click}, {"4", Option4_Click}, {"5", Option5_Click}, {"6", Option6_Click}};
constexpr Named kLanguages[] = {{"de", mnuDeutsch_Click}, {"en", mnuEnglisch_Click}};
constexpr Named kHeld[] = {{"UP", TasterUp_MouseDown, TasterUp_Click},
                           {"DN", TasterDn_MouseDown, TasterDn_Click}};

template <size_t N>
const Named* Find(const Named (&table)[N], std::string_view name) {
  for (const Named& n : table)
    if (n.name == name) return &n;
  return nullptr;
}

std::optional<int64_t> Number(std::string_view s, int64_t low, int64_t high) {
  int64_t v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v < low || v > high) return std::nullopt;
  return v;
}

}  // namespace

std::optional<PanelCommand> ParsePanelCommand(std::string_view line, std::string* error) {
  std::vector<std::string> w;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) w.push_back(word);
  const auto fail = [&](const std::string& why) -> std::optional<PanelCommand> {
    if (error) *error = why;
    return std::nullopt;
  };
  if (w.empty()) return fail("empty command");
  const std::string& verb = w[0];
  const auto args = [&](size_t n) { return w.size() == n + 1; };
  PanelCommand c;
  const Named* named = nullptr;
  if (verb == "key" && args(1) && (named = Find(kButtons, w[1]))) {
    c.call = named->call;
  } else if (verb == "knob" && args(1) && (named = Find(kKnob, w[1]))) {
    c.call = named->call;
  } else if (verb == "option" && args(1) && (named = Find(kOptions, w[1]))) {
    c.call = named->call;
  } else if (verb == "lang" && args(1) && (named = Find(kLanguages, w[1]))) {
    c.call = named->call;
  } else if (verb == "restart" && args(0)) {
    c.call = RestartSimulator;
  } else if (verb == "keycode" && args(1) && Number(w[1], 0, 255)) {
    c.kind = PanelCommand::Kind::KeyCode;
    c.number = *Number(w[1], 0, 255);
  } else if (verb == "hold" && args(2) && (named = Find(kHeld, w[1])) && Number(w[2], 0, kLongestWaitMs)) {
    c.kind = PanelCommand::Kind::Hold;
    c.call = named->call;
    c.release = named->release;
    c.number = *Number(w[2], 0, kLongestWaitMs);
  } else if (verb == "wait" && args(1) && Number(w[1], 0, kLongestWaitMs)) {
    c.kind = PanelCommand::Kind::Wait;
    c.number = *Number(w[1], 0, kLongestWaitMs);
  } else if (verb == "lesson" && args(1) && Number(w[1], kTopicList, kLastLesson)) {
    c.kind = PanelCommand::Kind::Lesson;
    c.number = *Number(w[1], kTopicList, kLastLesson);
  } else {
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
  SyncTimers(clock, sim);
}

}  // namespace di1
