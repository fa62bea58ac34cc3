#pragma once
// Checks a lesson step's twin against the panel, after every redraw: is the
// step done, and if not, what does the panel show instead. Also the advice
// for a student who has strayed from the lesson's path, and the practise
// session the learn window and a web page run.

#include <cstddef>
#include <string>

#include "core/tutorial/lesson_steps.h"

namespace di1 {

struct Simulator;

struct StepVerdict {
  bool done = false;
  std::string seen;  // when not done: what the first unmet condition found ("page 4")
};

StepVerdict CheckStep(Simulator& sim, const LessonStep& step, bool english);

// Screen row 0..11 as text ("$" the degree sign, codes outside 32..126 "?"),
// and the text of the field under the cursor.
std::string ScreenRowText(const Simulator& sim, int row);
std::string MarkedFieldText(const Simulator& sim);

// The page a step is carried out on: the page its own or the nearest earlier
// step's "page" condition names, the flight page before any.
int StepStartPage(const LessonSteps& lesson, size_t step);

// Practising a lesson: the student presses the keys, the session ticks off
// each step when the panel shows it done.
struct PracticeSession {
  LessonSteps lesson;
  size_t current = 0;  // the step to do next; lesson.steps.size() when complete
  bool Complete() const { return current >= lesson.steps.size(); }
};

// Restarts the simulator, shows lesson `lessonNo` (as the learn window does)
// and loads its steps. A lesson without steps is complete at once.
PracticeSession StartPractice(Simulator& sim, int lessonNo);

// After a redraw: ticks off the current step when the panel shows it done
// (one step per call, so each step needs its own event). True when it did.
bool FollowPractice(Simulator& sim, PracticeSession& session);

// Advice when the panel is on a page where the current step neither begins
// nor ends; empty while the student is on the path.
std::string StrayAdvice(Simulator& sim, const PracticeSession& session);

}  // namespace di1
