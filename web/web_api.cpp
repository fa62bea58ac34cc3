// The page's door into the core: a small C interface that the JavaScript of
// the page calls through WebAssembly. Every call runs inside a guard: a fatal
// message of the core (a missing data file, a label the data files lack)
// becomes the module's last message and stops the simulator, so the page
// shows the message instead of the module aborting. Texts are returned as
// UTF-8 and stay valid until the next call that returns the same text.

#include <emscripten/emscripten.h>

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/host.h"
#include "core/logic/lesson.h"
#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/panel_inputs_json.h"
#include "core/panel/timer_actions.h"
#include "core/panel/virtual_clock.h"
#include "core/shell/panel_texts.h"
#include "core/shell/restart.h"
#include "core/shell/startup.h"
#include "core/simulator.h"
#include "core/tutorial/lesson_book.h"
#include "web/panel_keys.h"
#include "web/screen_text.h"

namespace di1::web {
namespace {

struct Session {
  std::unique_ptr<Simulator> sim;
  VirtualClock clock;
  bool stopped = true;  // no simulator, or a fatal message ended it
  std::string message;  // the last fatal or warning message
  std::string text;     // the last text handed out
  int changed[4] = {};
};

Session& S() {
  static Session session;
  return session;
}

// Runs `operation` on the simulator and lets the clock follow the timers.
// 1: done; 0: the operation did not apply; -1: stopped (see di1_message).
template <class Operation>
int Guarded(Operation operation) {
  Session& s = S();
  if (s.stopped || !s.sim) return -1;
  try {
    const bool applied = operation(*s.sim);
    SyncTimers(s.clock, *s.sim);
    return applied ? 1 : 0;
  } catch (const FatalError& e) {
    if (s.message.empty()) s.message = e.what();
  } catch (const std::exception& e) {
    s.message = std::string("internal error: ") + e.what();
  } catch (...) {
    s.message = "internal error";
  }
  s.stopped = true;
  return -1;
}

const char* Hand(std::string text) {
  S().text = std::move(text);
  return S().text.c_str();
}

// A long press's start by "<control>_MouseDown", e.g. "TasterUp_MouseDown".
const PanelInput* FindPressOf(const std::string& name) {
  static constexpr std::string_view kSuffix = "_MouseDown";
  if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) return nullptr;
  const PanelInput* input =
      FindPanelInputOfControl(std::string_view(name).substr(0, name.size() - kSuffix.size()));
  return input && input->press ? input : nullptr;
}

}  // namespace
}  // namespace di1::web

using di1::web::Guarded;
using di1::web::Hand;
using di1::web::S;

extern "C" {

// A fresh simulator reading its data files from `dataDir`, started in
// German or, when `english`, in English: the same start as the desktop
// program's. 1 on success, -1 when a fatal message stopped it.
EMSCRIPTEN_KEEPALIVE int di1_start(int english, const char* dataDir) {
  auto& s = S();
  s = {};
  di1::Host host;
  host.fatal = [](const std::string& text) { S().message = text; };
  host.warn = [](const std::string& text) { S().message = text; };
  s.sim = di1::MakeSimulator(host);
  s.sim->dataDir = dataDir && *dataDir ? dataDir : "/data";
  s.stopped = false;
  return Guarded([english](di1::Simulator& sim) {
    di1::StartSimulator(sim, english ? -1 : 0);
    return true;
  });
}

// A panel control by name, as the core's input table names them
// ("TasterMenu", "KnopfInc10"); "<control>_MouseDown" for the start of a
// long press ("TasterUp_MouseDown"); "HelpWindow_Unload" for closing the
// help. 0 for a name the panel does not have.
EMSCRIPTEN_KEEPALIVE int di1_input(const char* name) {
  const std::string control = name ? name : "";
  if (const di1::PanelInput* input = di1::FindPanelInputOfControl(control))
    return Guarded([input](di1::Simulator& sim) {
      input->click(sim);
      return true;
    });
  if (const di1::PanelInput* input = di1::web::FindPressOf(control))
    return Guarded([input](di1::Simulator& sim) {
      input->press(sim);
      return true;
    });
  if (control == "HelpWindow_Unload")
    return Guarded([](di1::Simulator& sim) {
      di1::HelpWindow_Unload(sim);
      return true;
    });
  return 0;
}

// A key pressed on the display, by its browser key name; 0 when the panel
// has no such key.
EMSCRIPTEN_KEEPALIVE int di1_key(const char* key) {
  return Guarded([key](di1::Simulator& sim) { return di1::web::PressKey(sim, key); });
}

// A key by the panel's key code (13 Enter, 27 Escape, ...).
EMSCRIPTEN_KEEPALIVE int di1_keycode(int code) {
  return Guarded([code](di1::Simulator& sim) { return di1::Picture1_KeyDown(sim, code); });
}

// The knob by -10, -1, +1 or +10 steps; 0 for another number.
EMSCRIPTEN_KEEPALIVE int di1_knob(int steps) {
  const di1::PanelInput* input = di1::FindKnobInput(steps);
  if (!input) return 0;
  return Guarded([input](di1::Simulator& sim) {
    input->click(sim);
    return true;
  });
}

// The option buttons of the flight situation by their number: 3 "Variometer",
// 4 "Sollfahrt", 5 "Kreisflug", 6 "Geradeausflug"; 0 for another number.
EMSCRIPTEN_KEEPALIVE int di1_option(int option) {
  const di1::PanelOption* found = di1::FindPanelOption(std::to_string(option));
  if (!found) return 0;
  return Guarded([found](di1::Simulator& sim) {
    found->click(sim);
    return true;
  });
}

// "Restart": back to a fresh start in the current language, as the
// desktop's File > Restart and the lessons' "restart" do; the display comes
// back with the "Start" action a second later.
EMSCRIPTEN_KEEPALIVE int di1_restart() {
  return Guarded([](di1::Simulator& sim) {
    di1::RestartSimulator(sim);
    return true;
  });
}

// The language menu: a fresh start in German (0) or English (1).
EMSCRIPTEN_KEEPALIVE int di1_language(int english) {
  return Guarded([english](di1::Simulator& sim) {
    english ? di1::mnuEnglisch_Click(sim) : di1::mnuDeutsch_Click(sim);
    return true;
  });
}

EMSCRIPTEN_KEEPALIVE int di1_english() { return S().sim && S().sim->language != 0; }

// Lets `ms` of time pass: every timer tick that falls due is delivered.
EMSCRIPTEN_KEEPALIVE int di1_advance(int ms) {
  return Guarded([ms](di1::Simulator& sim) {
    di1::Advance(S().clock, sim, ms);
    return true;
  });
}

// How many logic passes have run: the page reads the texts again only when
// this (or the help flag) changed.
EMSCRIPTEN_KEEPALIVE double di1_redraws() { return S().sim ? static_cast<double>(S().sim->logicPasses) : 0; }

EMSCRIPTEN_KEEPALIVE double di1_now_ms() { return static_cast<double>(S().clock.nowMs); }

// The display's packed bits (di1_stride() bytes a row, the leftmost pixel
// in the highest bit, 1 = ink), or null before the start.
EMSCRIPTEN_KEEPALIVE const uint8_t* di1_pixels() { return S().sim ? S().sim->display.bits.data() : nullptr; }
EMSCRIPTEN_KEEPALIVE int di1_width() { return di1::Display::kWidth; }
EMSCRIPTEN_KEEPALIVE int di1_height() { return di1::Display::kHeight; }
EMSCRIPTEN_KEEPALIVE int di1_stride() { return di1::Display::kStride; }

// The rectangle changed since the last call, as x, y, width, height.
EMSCRIPTEN_KEEPALIVE const int* di1_take_changed() {
  auto& s = S();
  const di1::Rect r = s.sim ? di1::TakeChangedRect(s.sim->display) : di1::Rect{};
  s.changed[0] = r.x;
  s.changed[1] = r.y;
  s.changed[2] = r.w;
  s.changed[3] = r.h;
  return s.changed;
}

EMSCRIPTEN_KEEPALIVE const char* di1_screen_text() {
  return Hand(S().sim ? di1::web::ReadableScreenText(*S().sim) : std::string());
}

EMSCRIPTEN_KEEPALIVE const char* di1_selected_field() {
  return Hand(S().sim ? di1::web::ReadableSelectedField(*S().sim) : std::string());
}

// The help text of the field under the cursor, line feeds only.
EMSCRIPTEN_KEEPALIVE const char* di1_help_text() {
  std::string text;
  if (S().sim)
    for (char ch : S().sim->help.text)
      if (ch != '\r') text += ch;
  return Hand(std::move(text));
}

EMSCRIPTEN_KEEPALIVE int di1_help_visible() { return S().sim && S().sim->help.visible; }

EMSCRIPTEN_KEEPALIVE const char* di1_status_text() { return Hand(S().sim ? S().sim->cursor.statusText : ""); }

EMSCRIPTEN_KEEPALIVE const char* di1_caption() {
  return Hand(S().sim ? di1::MainWindowCaption(*S().sim) : "");
}

// The last fatal or warning message, empty when there was none.
EMSCRIPTEN_KEEPALIVE const char* di1_message() { return S().message.c_str(); }

// 1 when a fatal message has stopped the simulator (or it never started).
EMSCRIPTEN_KEEPALIVE int di1_stopped() { return S().stopped; }

// Makes `lesson` the tutorial's lesson on show (taken into 0..11) and
// returns it; the instrument takes it up with the next redraw.
EMSCRIPTEN_KEEPALIVE int di1_set_lesson(int lesson) {
  int shown = 0;
  Guarded([&](di1::Simulator& sim) {
    shown = di1::SetLesson(sim, lesson);
    return true;
  });
  return shown;
}

EMSCRIPTEN_KEEPALIVE int di1_lesson() { return S().sim ? S().sim->logic.lessonNo : 0; }

// Title and text of a lesson from the core's lesson book, as
// "title\n\ntext" with line feeds only.
EMSCRIPTEN_KEEPALIVE const char* di1_lesson_text(int lesson, int english) {
  const di1::LessonPage page = di1::LoadLessonPage(lesson, english != 0);
  std::string text = page.title + "\n\n";
  for (char ch : page.text)
    if (ch != '\r') text += ch;
  return Hand(std::move(text));
}

// The core's panel input table (controls, captions, keys, what they do in
// both languages) as JSON: the page builds its key map and the buttons'
// tooltips from it (core/panel/panel_inputs_json.h).
EMSCRIPTEN_KEEPALIVE const char* di1_panel_inputs_json() { return Hand(di1::PanelInputsJson()); }

// The panel texts that follow the language, as JSON
// (core/shell/panel_texts.h).
EMSCRIPTEN_KEEPALIVE const char* di1_panel_texts_json() { return Hand(di1::PanelTextsJson()); }

}  // extern "C"
