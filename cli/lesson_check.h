#pragma once
// di1-cli lesson-check N [de|en]: plays a lesson's reference keys from a
// fresh start and confirms each step's twin on the panel.

#include <ostream>

#include "cli/runner.h"

namespace di1::cli {

// On a runner whose simulator is made but not started: starts it in the
// language, restarts it, shows lesson `lessonNo` and plays every step,
// printing each with OK or what the panel showed. A step must not be done
// before its keys and must be done after them. Returns 0 when every step
// passed, 1 otherwise (also for a lesson without steps or a bad steps file).
int RunLessonCheck(Runner& runner, int lessonNo, bool english, std::ostream& out);

}  // namespace di1::cli
