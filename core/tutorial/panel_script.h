#pragma once
// The panel's part of the runner's script language, for every front end:
// the lesson twins' reference keys, a saved teaching log and its replay in
// the desktop all use these lines.
//
//   key E|M|UP|DN|H|F1|V|PWR   a push button
//   keycode CODE               a key on the display area (0..255)
//   keyname NAME               a key by its key name (PageUp, Enter, ...)
//   hold UP|DN MS              a cursor button held MS ms, then released
//   knob -10|-1|+1|+10         the knob
//   option 3|4|5|6             an option button
//   lang de|en                 a language menu item
//   wait MS                    time passes
//   restart                    back to a fresh start
//   lesson N                   the learn window shows lesson N

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace di1 {

struct Simulator;
struct VirtualClock;

struct PanelCommand {
  enum class Kind : uint8_t { Call, KeyCode, Hold, Wait, Lesson };
  Kind kind = Kind::Call;
  void (*call)(Simulator&) = nullptr;     // Call: the operation; Hold: the mouse down
  void (*release)(Simulator&) = nullptr;  // Hold: the click when the button is let go
  int64_t number = 0;                     // Hold, Wait: ms; KeyCode: the code; Lesson: N
};

// The command of a script line (without comment); an unknown command or a
// bad argument gives nothing and the reason in `error`.
std::optional<PanelCommand> ParsePanelCommand(std::string_view line, std::string* error);

// Runs a command on a simulator whose time a virtual clock keeps (the
// runner, the lesson check): waits and holds advance the clock.
void RunPanelCommand(Simulator& sim, VirtualClock& clock, const PanelCommand& command);

// Longest wait or hold: a day.
inline constexpr int64_t kLongestWaitMs = 24LL * 60 * 60 * 1000;

}  // namespace di1
