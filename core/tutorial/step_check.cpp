/*
 * Tests a lesson step's conditions against the simulator: page and cursor numbers from sim.logic,
 * screen text through ScreenRowText, the marked field through the cursor state, help visibility
 * and firmware words. CheckStep walks the conditions in order, skips those for the other language,
 * and stops at the first unmet one with a description of what the panel shows. A practice session
 * builds on this: StartPractice restarts and loads the steps, FollowPractice advances at most one
 * step per call, and StrayAdvice compares the current page with the step's start and end pages.
 */
#include "core/tutorial/step_check.h"

#include "core/logic/lesson.h"
#include "core/shell/restart.h"
#include "core/simulator.h"

namespace di1 {
namespace {

constexpr int kFlightPage = 0;
constexpr int kMainMenuPage = -1;

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Substring search row by row, top first; rowFound is written only on a hit and gets the first
// matching row.
bool ScreenHolds(const Simulator& sim, const std::string& text, int* rowFound) {
  for (int row = 0; row < kScreenRows; ++row) {
    if (ScreenRowText(sim, row).find(text) != std::string::npos) {
      if (rowFound) *rowFound = row;
      return true;
    }
  }
  return false;
}

// One condition: met, or what the panel shows in its place.
bool Meets(Simulator& sim, const StepCondition& c, std::string& seen) {
  switch (c.kind) {
    case ConditionKind::Page:
      // Each case fills seen before deciding, except Lacks, which has something to report only
      // when the text is present.
      seen = "page " + std::to_string(sim.logic.txtnr);
      return sim.logic.txtnr == c.number;
    case ConditionKind::Cursor:
      seen = "cursor " + std::to_string(sim.logic.csrnr) + " (marked " + Quoted(MarkedFieldText(sim)) + ")";
      return sim.logic.csrnr == c.number;
    case ConditionKind::Shows:
      seen = "no row holds " + Quoted(c.text) + " (marked " + Quoted(MarkedFieldText(sim)) + ")";
      return ScreenHolds(sim, c.text, nullptr);
    case ConditionKind::Lacks: {
      int row = 0;
      const bool held = ScreenHolds(sim, c.text, &row);
      if (held) seen = "row " + std::to_string(row) + " " + Quoted(ScreenRowText(sim, row));
      return !held;
    }
    case ConditionKind::Row:
      // A row number outside 0..11 reads as empty text.
      seen = "row " + std::to_string(c.number) + " " + Quoted(ScreenRowText(sim, c.number));
      return ScreenRowText(sim, c.number).find(c.text) != std::string::npos;
    case ConditionKind::Marked:
      seen = "marked " + Quoted(MarkedFieldText(sim));
      return MarkedFieldText(sim).find(c.text) != std::string::npos;
    case ConditionKind::Help:
      seen = sim.help.visible ? "help on" : "help off";
      return sim.help.visible == (c.number != 0);
    case ConditionKind::Word: {
      const int32_t value = GetWordByName(sim, c.text);
      seen = "word " + c.text + " " + std::to_string(value);
      return value == c.number;
    }
  }
  return false;
}

// The German forms are dative, fitting "auf der Flugseite" in the advice sentence.
std::string PageName(int page, bool english) {
  if (page == kFlightPage) return english ? "the flight page" : "der Flugseite";
  if (page == kMainMenuPage) return english ? "the main menu" : "dem Hauptmenü";
  return (english ? "page " : "Seite ") + std::to_string(page);
}

}  // namespace

std::string ScreenRowText(const Simulator& sim, int row) {
  std::string line;
  if (row < 0 || row >= kScreenRows) return line;
  for (int col = 0; col < kScreenColumns; ++col) {
    // The screen is row-major and kScreenColumns wide: row 2, column 5 is byte 2 * kScreenColumns
    // + 5. Bytes outside 32..126 become '?'.
    const uint8_t c = sim.render.screen[row * kScreenColumns + col];
    line += (c >= 32 && c <= 126) ? static_cast<char>(c) : '?';
  }
  return line;
}

std::string MarkedFieldText(const Simulator& sim) {
  const FieldCursorState& c = sim.cursor;
  // Empty when no field is declared or the cursor lies off the screen.
  if (!c.FieldDeclared() || c.row < 0 || c.row >= kScreenRows || c.column < 0) return {};
  const std::string row = ScreenRowText(sim, c.row);
  if (c.column >= static_cast<int>(row.size())) return {};
  // substr clamps at the row's end, and a width of zero or less gives empty text.
  return row.substr(c.column, c.width > 0 ? c.width : 0);
}

StepVerdict CheckStep(Simulator& sim, const LessonStep& step, bool english) {
  const int language = english ? 1 : 0;
  for (const StepCondition& c : step.done) {
    // language -1 holds for both languages.
    if (c.language >= 0 && c.language != language) continue;
    std::string seen;
    if (!Meets(sim, c, seen)) return {false, seen};
  }
  return {true, {}};
}

int StepStartPage(const LessonSteps& lesson, size_t step) {
  // Starts at step - 1, so only earlier steps are searched: step 3 looks at 2, 1, then 0. Within a
  // step, its first page condition wins. Step 0 gives the flight page.
  for (size_t i = step; i-- > 0;) {
    for (const StepCondition& c : lesson.steps[i].done)
      if (c.kind == ConditionKind::Page) return c.number;
  }
  return kFlightPage;
}

PracticeSession StartPractice(Simulator& sim, int lessonNo) {
  RestartSimulator(sim);
  SetLesson(sim, lessonNo);
  PracticeSession session;
  // Errors are dropped; a lesson without steps loads none, so the session is complete at once.
  session.lesson = LoadLessonSteps(lessonNo, nullptr);
  return session;
}

bool FollowPractice(Simulator& sim, PracticeSession& session) {
  if (session.Complete()) return false;
  // A nonzero sim.language means English.
  if (!CheckStep(sim, session.lesson.steps[session.current], sim.language != 0).done) return false;
  ++session.current;
  return true;
}

std::string StrayAdvice(Simulator& sim, const PracticeSession& session) {
  if (session.Complete()) return {};
  const bool english = sim.language != 0;
  const LessonStep& step = session.lesson.steps[session.current];
  const int from = StepStartPage(session.lesson, session.current);
  int to = from;
  for (const StepCondition& c : step.done)
    if (c.kind == ConditionKind::Page) to = c.number;
  const int page = sim.logic.txtnr;
  // The main menu lies on the way to every page the menu opens.
  if (page == from || page == to || page == kMainMenuPage) return {};
  std::string advice = english ? "You are on " + PageName(page, english) + "; this step begins on " +
                                     PageName(from, english) + "."
                               : "Sie sind auf " + PageName(page, english) + "; dieser Schritt beginnt auf " +
                                     PageName(from, english) + ".";
  // A step's own hint replaces the generic advice about <M>.
  if (!step.hint[english ? 1 : 0].empty()) return advice + " " + step.hint[english ? 1 : 0];
  if (from == kFlightPage)
    advice += english ? " <M> leads back to the flight page (from the main menu: <M> twice)."
                      : " <M> führt zurück zur Flugseite (vom Hauptmenü aus: zweimal <M>).";
  else
    advice += english ? " <M> leads back; or start the lesson again with \"Practise\"."
                      : " <M> führt zurück; oder beginnen Sie die Übung mit \"Üben\" neu.";
  return advice;
}

}  // namespace di1
