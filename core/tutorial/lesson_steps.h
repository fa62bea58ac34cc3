#pragma once
// The machine-readable twins of a lesson's steps: what the student is told
// to do, the reference keys that do it, and what the panel shows once it is
// done. Kept as text beside the lesson texts (resources/lessons/steps/NN.txt):
//
//   # a comment
//   step
//   de: <DN> dreimal: die Route ist markiert
//   en: <DN> three times: the route is marked
//   keys: key DN; key DN; key DN
//   done: page 0
//   done: cursor 6
//   done.de: marked "A1"
//   hint.en: optional advice when the student strays from this step
//
// "keys" are commands of the headless runner (key, knob, hold, option, wait,
// lang), separated by ";". A "done" line is one condition; ".de" or ".en"
// makes it hold for one language only. Conditions:
//
//   page N           the page number is N (0 the flight page, -1 the main menu)
//   cursor N         the cursor is on field N
//   shows "TEXT"     some screen row holds TEXT
//   lacks "TEXT"     no screen row holds TEXT
//   row R "TEXT"     screen row R (0..11) holds TEXT
//   marked "TEXT"    the field under the cursor holds TEXT
//   help on|off      the help text is shown or not
//   word LABEL N     the firmware word LABEL holds N
//
// Screen texts are the display's characters as the runner's screen command
// prints them ("$" is the degree sign).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace di1 {

enum class ConditionKind { Page, Cursor, Shows, Lacks, Row, Marked, Help, Word };

struct StepCondition {
  ConditionKind kind = ConditionKind::Page;
  int number = 0;     // page, cursor, row, word value; help: 1 on, 0 off
  std::string text;   // Shows, Lacks, Row, Marked: the text; Word: the label
  int language = -1;  // -1 both, 0 German only, 1 English only
};

struct LessonStep {
  std::string text[2];            // what to do: German, English
  std::string hint[2];            // advice when straying; may be empty
  std::vector<std::string> keys;  // runner commands, one each
  std::vector<StepCondition> done;
  int line = 0;  // where the step begins in its file
};

struct LessonSteps {
  int lesson = 0;
  std::vector<LessonStep> steps;
};

// Parses a steps file; a line it does not understand gives an error naming
// the line ("steps/05.txt:12: ...") in `error`, and no steps.
LessonSteps ParseLessonSteps(std::string_view text, std::string_view fileName, std::string* error);

// The twins of lesson `lessonNo` from the compiled-in resources; a lesson
// without a steps file has none.
LessonSteps LoadLessonSteps(int lessonNo, std::string* error);

// The condition as written in a steps file ("page 4", "marked \"KURSF\"").
std::string ConditionText(const StepCondition& condition);

}  // namespace di1
