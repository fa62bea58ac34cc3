// The lesson twins: reading the steps files, checking a step on the panel,
// and the practise session that follows the student.

#include <gtest/gtest.h>

#include "core/logic/lesson.h"
#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/timer_actions.h"
#include "core/tutorial/lesson_book.h"
#include "core/tutorial/panel_script.h"
#include "core/tutorial/step_check.h"
#include "tests/core/panel_fixture.h"

namespace di1 {
namespace {

using test::Panel;

// Lines starting with '#' and blank lines are skipped. Two "en:" lines of one step are joined with
// a space. Keys are split at ';' and trimmed. A "done.en" condition gets language 1, and index 0
// of the texts is German.
TEST(LessonSteps, ReadsStepsWithTheirLanguages) {
  const char* text =
      "# comment\n"
      "step\n"
      "de: Drei <DN>\n"
      "en: Three <DN>\n"
      "en: and wait\n"
      "keys: key DN; key DN ;key DN\n"
      "done: page 0\n"
      "done.en: marked \"TRKERR\"\n"
      "done: row 3 \"GP +0700\"\n"
      "hint.de: zurück mit <M>\n"
      "\n"
      "step\n"
      "de: a\n"
      "en: b\n"
      "done: word mcw -5\n"
      "done: help on\n"
      "done: lacks \"AUTO\"\n";
  std::string error;
  const LessonSteps s = ParseLessonSteps(text, "x.txt", &error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(s.steps.size(), 2u);
  const LessonStep& a = s.steps[0];
  EXPECT_EQ(a.text[1], "Three <DN> and wait");
  EXPECT_EQ(a.keys, (std::vector<std::string>{"key DN", "key DN", "key DN"}));
  ASSERT_EQ(a.done.size(), 3u);
  EXPECT_EQ(a.done[1].language, 1);
  EXPECT_EQ(ConditionText(a.done[1]), "marked \"TRKERR\"");
  EXPECT_EQ(ConditionText(a.done[2]), "row 3 \"GP +0700\"");
  EXPECT_EQ(a.hint[0], "zurück mit <M>");
  EXPECT_EQ(a.line, 2);
  EXPECT_EQ(ConditionText(s.steps[1].done[0]), "word mcw -5");
}

TEST(LessonSteps, NamesTheLineOfAMistake) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"de: x\n", "f:1: 'de' before the first 'step'"},
      {"step\nde: a\nen: b\ndone: page x\n", "f:4: cannot read the condition 'page x'"},
      {"step\nde: a\nen: b\ndone: row 12 \"A\"\n", "f:4: cannot read the condition 'row 12 \"A\"'"},
      {"step\nde: a\nen: b\ndone: shows A\n", "f:4: cannot read the condition 'shows A'"},
      {"step\nde: a\nen: b\ndone: help maybe\n", "f:4: cannot read the condition 'help maybe'"},
      {"step\nde: a\nen: b\ndone.fr: page 1\n", "f:4: unknown language in 'done.fr'"},
      {"step\nde: a\nen: b\nwhat: 1\n", "f:4: unknown key 'what'"},
      {"step\nde: a\nnonsense\n", "f:3: expected 'step' or 'key: value'"},
      {"step\nde: a\ndone: page 0\n", "f:1: a step needs a 'de:' and an 'en:' text"},
      {"\nstep\nde: a\nen: b\n", "f:2: a step needs at least one 'done:' condition"},
  };
  // Errors take the form "file:line: message". Text errors name the offending line, while a
  // missing text or condition names the step's own line. Any error leaves the step list empty.
  for (const Case& c : cases) {
    std::string error;
    const LessonSteps s = ParseLessonSteps(c.text, "f", &error);
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_TRUE(s.steps.empty()) << c.text;
  }
}

// Every lesson has twins in both languages, and every reference key is a
// command the panel script knows.
TEST(LessonSteps, EveryLessonHasStepsWithKnownKeys) {
  for (int lesson = 1; lesson <= kLastLesson; ++lesson) {
    std::string error;
    const LessonSteps s = LoadLessonSteps(lesson, &error);
    EXPECT_EQ(error, "") << lesson;
    EXPECT_FALSE(s.steps.empty()) << lesson;
    // Each reference key line of every lesson must parse as a panel command, and the parser's
    // message is shown if it does not.
    for (const LessonStep& step : s.steps)
      for (const std::string& key : step.keys)
        EXPECT_TRUE(ParsePanelCommand(key, &error)) << lesson << ": " << error;
  }
}

StepCondition Condition(const std::string& line) {
  std::string error;
  // The condition is wrapped in a minimal step with both texts so that the step itself parses.
  // at(0) throws if the parse failed.
  LessonSteps s = ParseLessonSteps("step\nde: a\nen: b\ndone: " + line + "\n", "t", &error);
  EXPECT_EQ(error, "") << line;
  return s.steps.at(0).done.at(0);
}

// Each kind of condition against the flight page after the start, met and
// unmet, with what the checker saw.
TEST(StepCheck, EachConditionAgainstTheFlightPage) {
  auto p = Panel::Running();
  struct Case {
    const char* condition;
    bool met;
    const char* seen;
  } cases[] = {
      {"page 0", true, ""},
      {"page 4", false, "page 0"},
      {"cursor 3", true, ""},
      {"cursor 4", false, "cursor 3 (marked \"MC 00.0\")"},
      {"shows \"GP +0700\"", true, ""},
      {"shows \"GP +0800\"", false, "no row holds \"GP +0800\" (marked \"MC 00.0\")"},
      {"lacks \"AUTO\"", true, ""},
      {"lacks \"LANDE\"", false, "row 5 \" LANDE 038.4KM 237$ \""},
      {"row 3 \"MC 00.0\"", true, ""},
      {"row 4 \"MC\"", false, "row 4 \" WK +00 KMH         \""},
      {"marked \"MC\"", true, ""},
      {"marked \"WK\"", false, "marked \"MC 00.0\""},
      {"help off", true, ""},
      {"help on", false, "help off"},
      {"word mcw 0", true, ""},
      {"word mcw 5", false, "word mcw 0"},
  };
  for (const Case& c : cases) {
    LessonStep step;
    step.done.push_back(Condition(c.condition));
    // The third argument chooses which language's conditions count; with false, a condition marked
    // language 1 is left out.
    const StepVerdict v = CheckStep(*p->sim, step, false);
    EXPECT_EQ(v.done, c.met) << c.condition;
    EXPECT_EQ(v.seen, c.seen) << c.condition;
  }
}

TEST(StepCheck, AConditionOfTheOtherLanguageIsLeftAside) {
  auto p = Panel::Running();
  LessonStep step;
  step.done.push_back(Condition("page 0"));
  step.done.push_back(Condition("marked \"NOT THERE\""));
  step.done.back().language = 1;
  EXPECT_TRUE(CheckStep(*p->sim, step, false).done);
  // With the English side chosen, the English-only condition is checked, and it fails.
  EXPECT_FALSE(CheckStep(*p->sim, step, true).done);
}

// Practising lesson 2: a fresh start, one step ticked per event, advice
// when the student opens another page, and the lesson complete at the end.
TEST(Practice, FollowsTheStudentThroughALesson) {
  auto p = Panel::Running();
  Simulator& sim = *p->sim;
  // This increment raises the MC setting. StartPractice restarts the instrument, so the setting
  // reads 0 again.
  KnopfInc_Click(sim);  // an edit the restart undoes
  PracticeSession s = StartPractice(sim, 2);
  SyncTimers(p->clock, sim);
  EXPECT_EQ(sim.logic.lessonNo, 2);
  EXPECT_EQ(sim.logic.mcSetting, 0);
  ASSERT_FALSE(s.Complete());
  p->Wait(1000);
  // Waiting produces no event that meets the first step, so FollowPractice returns false and
  // nothing is ticked.
  EXPECT_FALSE(FollowPractice(sim, s));
  EXPECT_EQ(s.current, 0u);

  TasterDn_Click(sim);  // step 1: the cursor on WK
  EXPECT_TRUE(FollowPractice(sim, s));
  EXPECT_EQ(s.current, 1u);
  // One call ticks at most one step, and step 2 is not yet met by the same state.
  EXPECT_FALSE(FollowPractice(sim, s));  // step 2 wants <UP> first
  EXPECT_EQ(StrayAdvice(sim, s), "");

  TasterEnter_Click(sim);  // strays onto the wind page
  EXPECT_EQ(sim.logic.txtnr, 9);
  // The advice is in German because a fresh start leaves the language at 0.
  EXPECT_EQ(StrayAdvice(sim, s),
            "Sie sind auf Seite 9; dieser Schritt beginnt auf der Flugseite. <M> führt zurück zur Flugseite "
            "(vom Hauptmenü aus: zweimal <M>).");
  TasterMenu_Click(sim);  // back on the flight page, the cursor on WK again
  EXPECT_EQ(StrayAdvice(sim, s), "");

  // The rest by the reference keys.
  while (!s.Complete()) {
    const size_t before = s.current;
    for (const std::string& line : s.lesson.steps[s.current].keys)
      RunPanelCommand(sim, p->clock, *ParsePanelCommand(line, nullptr));
    EXPECT_TRUE(FollowPractice(sim, s)) << "step " << before + 1;
    // If a step's keys fail to advance it, the loop ends rather than repeating that step forever.
    if (s.current == before) break;
  }
  EXPECT_TRUE(s.Complete());
  // Once the lesson is complete, FollowPractice ticks nothing more and the advice stays empty.
  EXPECT_FALSE(FollowPractice(sim, s));
  EXPECT_EQ(StrayAdvice(sim, s), "");
}

TEST(PanelScript, ReadsEveryCommandAndRejectsBadOnes) {
  for (const char* good :
       {"key E", "key PWR", "knob -10", "knob +1", "option 6", "lang en", "wait 0", "hold DN 2000",
        "keycode 13", "keyname PageUp", "keyname Enter", "restart", "lesson 7"})
    EXPECT_TRUE(ParsePanelCommand(good, nullptr)) << good;
  for (const char* bad : {"", "key X", "knob 2", "option 7", "lang fr", "wait -1", "wait 86400001",
                          "hold E 10", "hold UP", "keycode 256", "keyname Tab", "keyname", "knob +-1",
                          "key +1", "restart now", "lesson 12", "screen"}) {
    // Each rejected line must also leave a non-empty error. For example, "wait -1" and "wait
    // 86400001" are refused while "wait 0" is read, and "lesson 12" is refused while "lesson 7" is
    // read.
    std::string error;
    EXPECT_FALSE(ParsePanelCommand(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// A key name replays exactly as the key: PageUp turns the knob ten steps.
TEST(PanelScript, AKeyNameActsAsItsInput) {
  for (const PanelInput& input : PanelInputs())
    for (const char* key : input.keys)
      if (key) {
        EXPECT_EQ(ParsePanelCommand(std::string("keyname ") + key, nullptr)->call, input.click) << key;
      }
}

}  // namespace
}  // namespace di1
