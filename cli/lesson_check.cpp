/*
 * Checks a tutorial lesson by replaying each step's reference keys on a freshly started and
 * restarted simulator. Each step must not be done before its keys and must be done after them.
 * Every step prints OK or FAIL with its problem, and any failure makes the status 1.
 */
#include "cli/lesson_check.h"

#include <cstdio>

#include "core/logic/lesson.h"
#include "core/shell/restart.h"
#include "core/shell/startup.h"
#include "core/tutorial/panel_script.h"
#include "core/tutorial/step_check.h"

namespace di1::cli {
namespace {

constexpr int64_t kFirstDrawMs = 1100;  // the "Start" action draws the page after a second

// Joins the done conditions that hold for the chosen language, with "; " between them. A condition
// with a negative language holds for both, so in English a condition with language 0 is left out.
std::string Wanted(const LessonStep& step, bool english) {
  std::string text;
  for (const StepCondition& c : step.done) {
    if (c.language >= 0 && c.language != (english ? 1 : 0)) continue;
    text += (text.empty() ? "" : "; ") + ConditionText(c);
  }
  return text;
}

}  // namespace

int RunLessonCheck(Runner& r, int lessonNo, bool english, std::ostream& out) {
  Simulator& sim = *r.sim;
  StartSimulator(sim, english ? -1 : 0);
  SyncTimers(r.clock, sim);
  RestartSimulator(sim);
  SyncTimers(r.clock, sim);
  Advance(r.clock, sim, kFirstDrawMs);
  SetLesson(sim, lessonNo);

  std::string error;
  const LessonSteps lesson = LoadLessonSteps(lessonNo, &error);
  if (!error.empty()) {
    out << error << "\n";
    return 1;
  }
  if (lesson.steps.empty()) {
    out << "lesson " << lessonNo << " has no steps\n";
    return 1;
  }
  const int lang = english ? 1 : 0;
  int failures = 0;
  for (size_t i = 0; i < lesson.steps.size(); ++i) {
    const LessonStep& step = lesson.steps[i];
    char number[24];
    std::snprintf(number, sizeof number, "%02zu", i + 1);
    std::string problem;
    // A step that is already done counts as failed, but its keys still run.
    if (CheckStep(sim, step, english).done) problem = "already done before its keys";
    for (const std::string& line : step.keys) {
      const std::optional<PanelCommand> command = ParsePanelCommand(line, &error);
      if (!command) {
        // A key line that does not parse ends this step's keys, and the parse error becomes its
        // problem.
        problem = error;
        break;
      }
      RunPanelCommand(sim, r.clock, *command);
    }
    const StepVerdict verdict = CheckStep(sim, step, english);
    // A problem found earlier, such as a parse error or a step done too early, takes precedence
    // over the wanted and seen texts.
    if (problem.empty() && !verdict.done)
      problem = "wanted " + Wanted(step, english) + "; saw " + verdict.seen;
    out << number << (problem.empty() ? " OK   " : " FAIL ") << step.text[lang] << "\n";
    if (!problem.empty()) {
      out << "        " << problem << "\n";
      ++failures;
    }
  }
  out << "lesson " << lessonNo << (english ? " en: " : " de: ") << lesson.steps.size() - failures << " of "
      << lesson.steps.size() << " steps OK\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace di1::cli
