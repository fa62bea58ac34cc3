#pragma once
// The calls the core makes into the front end that runs it (the desktop
// program, the headless runner, a test). Everything else flows the other way:
// the front end calls the core's operations and then reads the core's state
// (display pixels and changed rectangle, status text, help text, timers).

#include <functional>
#include <stdexcept>
#include <string>

namespace di1 {

struct Host {
  // Shows a message that ends the program (OK button, the application's name
  // as title) and ends it at once. A front end that returns from it (the tests
  // do) gets a FatalError thrown by the core instead, so no core code runs on
  // after a fatal message.
  std::function<void(const std::string& text)> fatal;

  // Shows a message and lets the program go on (the wrong-version warnings).
  std::function<void(const std::string& text)> warn;

  // The panel initialisation has reached the step where the front end sets
  // its panel texts for the current language and resets the remote-indicator
  // picture window. Optional.
  std::function<void()> panelTextsDue;
};

// Thrown after Host::fatal returned.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reports `text` through host.fatal and throws FatalError if that returns.
[[noreturn]] void Fatal(const Host& host, const std::string& text);

// Reports `text` through host.warn (if set).
void Warn(const Host& host, const std::string& text);

}  // namespace di1
