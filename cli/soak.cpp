#include "cli/soak.h"

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "cli/soak_checks.h"
#include "core/device/page_table.h"
#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/timer_actions.h"
#include "core/shell/startup.h"

namespace di1::cli {
namespace {

enum EventKind { kKey, kKnob, kKeyCode, kHold, kOption, kLanguage, kWait, kWrite, kKindCount };

constexpr std::array<const char*, kKindCount> kKindNames = {
    "keys", "knob steps", "key codes", "holds", "options", "language switches", "waits", "writes"};

// How often each kind comes, out of the sum: language switches reload the
// data files and are kept rare.
constexpr std::array<int, kKindCount> kWeights = {300, 250, 60, 30, 50, 2, 100, 120};

struct Choice {
  const char* name;
  void (*act)(Simulator&);
};

// The push buttons and knob steps by their names in the panel's input table,
// in the order the seeded series draws them.
constexpr std::string_view kKeys[] = {"E", "M", "UP", "DN", "H", "F1", "V", "PWR"};
constexpr std::string_view kKnobSteps[] = {"-10", "-1", "+1", "+10"};
constexpr Choice kLanguages[] = {{"de", mnuDeutsch_Click}, {"en", mnuEnglisch_Click}};

class Soak {
 public:
  Soak(Runner& r, uint64_t seed) : r_(r), random_(seed) {}

  // One random event; returns what it was, as a runner command.
  std::string Event() {
    Simulator& sim = *r_.sim;
    const EventKind kind = PickKind();
    ++counts_[kind];
    std::string what;
    switch (kind) {
      case kKey:
        what = "key " + Press(kKeys);
        break;
      case kKnob:
        what = "knob " + Press(kKnobSteps);
        break;
      case kKeyCode: {
        const int code = static_cast<int>(Below(256));
        Picture1_KeyDown(sim, code);
        what = "keycode " + std::to_string(code);
        break;
      }
      case kHold: {
        const bool up = Below(2) == 0;
        const int64_t ms = static_cast<int64_t>(Below(4000));
        const PanelInput& button = Input(up ? "UP" : "DN");
        button.press(sim);
        Advance(r_.clock, sim, ms);
        button.click(sim);
        what = std::string("hold ") + (up ? "UP " : "DN ") + std::to_string(ms);
        break;
      }
      case kOption: {
        const PanelOption& option = PanelOptions()[Below(PanelOptions().size())];
        option.click(sim);
        what = std::string("option ") + option.name;
        break;
      }
      case kLanguage:
        // The display comes back, drawn afresh, half a second after a switch.
        what = "lang " + Act(kLanguages) + ", wait 600";
        SyncTimers(r_.clock, sim);
        Advance(r_.clock, sim, 600);
        break;
      case kWait: {
        const int64_t ms = static_cast<int64_t>(Below(5000));
        Advance(r_.clock, sim, ms);
        what = "wait " + std::to_string(ms);
        break;
      }
      case kWrite:
        what = Write(sim);
        break;
      case kKindCount:
        break;
    }
    SyncTimers(r_.clock, sim);
    return what;
  }

  void Summary(std::ostream& out, uint64_t events, uint64_t seed) const {
    out << "soak: " << events << " events from seed " << seed << ", every check passed\n";
    for (int k = 0; k < kKindCount; ++k) out << "  " << kKindNames[k] << ": " << counts_[k] << "\n";
    out << "  virtual time: " << r_.clock.nowMs << " ms\n";
  }

 private:
  uint64_t Below(uint64_t n) { return random_() % n; }

  EventKind PickKind() {
    int total = 0;
    for (int w : kWeights) total += w;
    int pick = static_cast<int>(Below(static_cast<uint64_t>(total)));
    for (int k = 0; k < kKindCount; ++k) {
      if (pick < kWeights[k]) return static_cast<EventKind>(k);
      pick -= kWeights[k];
    }
    return kKey;
  }

  static const PanelInput& Input(std::string_view name) { return *FindPanelInput(name); }

  template <size_t N>
  std::string Press(const std::string_view (&names)[N]) {
    const std::string_view name = names[Below(N)];
    Input(name).click(*r_.sim);
    return std::string(name);
  }

  template <size_t N>
  std::string Act(const Choice (&choices)[N]) {
    const Choice& c = choices[Below(N)];
    c.act(*r_.sim);
    return c.name;
  }

  // Mostly small numbers, as fields hold them; sometimes the ends of the
  // word range or anything at all.
  int32_t RandomValue() {
    switch (Below(4)) {
      case 0:
        return static_cast<int32_t>(Below(40)) - 5;
      case 1: {
        static constexpr int32_t kEnds[] = {-65536, -32769, -32768, -1, 255, 256, 32767, 32768, 65535};
        return kEnds[Below(std::size(kEnds))];
      }
      default:
        return static_cast<int32_t>(Below(131072)) - 65536;
    }
  }

  // A random label gets a random word. A write that leaves the page number
  // outside the pages (the page word itself, or a neighbour's high byte)
  // is followed by a knob step, which takes the bad page up, and a Menu
  // press, which must bring back a valid page.
  std::string Write(Simulator& sim) {
    const int32_t labels = sim.mem.labelMaxIndex + 1;
    if (labels <= 0) return "no label to write";
    const std::string label = sim.mem.labels[Below(static_cast<uint64_t>(labels))];
    const int32_t value = RandomValue();
    SetWordByName(sim, label, value);
    std::string what = "set " + label + " " + std::to_string(value);
    const int32_t page = GetWord(sim, Var::txtnrw);
    if (!IsPage(page)) {
      KnopfInc_Click(sim);
      TasterMenu_Click(sim);
      what += ", knob +1, key M";
    }
    return what;
  }

  Runner& r_;
  std::mt19937_64 random_;
  std::array<uint64_t, kKindCount> counts_{};
};

}  // namespace

int RunSoak(Runner& runner, uint64_t events, uint64_t seed, std::ostream& out, std::ostream& err) {
  Simulator& sim = *runner.sim;
  // As a script would begin: the display is composed when "Start" fires.
  Advance(runner.clock, sim, 1100);
  Soak soak(runner, seed);
  DisplayCheckMemo memo;
  for (uint64_t n = 1; n <= events; ++n) {
    const std::string what = soak.Event();
    if (auto fault = CheckInvariants(sim, memo)) {
      err << "soak: seed " << seed << ", event " << n << " (" << what << "): " << *fault << "\n";
      return 1;
    }
  }
  soak.Summary(out, events, seed);
  return 0;
}

}  // namespace di1::cli
