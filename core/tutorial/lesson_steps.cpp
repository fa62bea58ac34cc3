/*
 * Parses a lesson's step file line by line into LessonSteps. A line "step" opens a step, and each
 * "key: value" line fills the latest step. SplitKey separates a key's base from its optional
 * language suffix, ParseCondition reads "done" values, and ConditionText writes a condition back
 * in the same form. After the last line, each step is checked for both texts and at least one
 * condition. Any failure returns the lesson number with no steps and sets an error of the form
 * "file:line: message".
 */
#include "core/tutorial/lesson_steps.h"

#include <charconv>
#include <sstream>

#include "core/tutorial/lesson_files.h"

namespace di1 {
namespace {

// CR is trimmed as well, so files with CR LF line ends read the same after getline.
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

bool ParseInt(std::string_view s, int& out) {
  // from_chars rejects a leading '+', so one is removed first. The whole text must be consumed, so
  // "7x" fails, and an empty string fails too.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// A quoted text: "..." with nothing after it.
bool ParseQuoted(std::string_view s, std::string& out) {
  const std::string t = Trim(s);
  // Inner quotes are kept as they are, with no escapes. The empty text "" is rejected by the check
  // on the next line.
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  out = t.substr(1, t.size() - 2);
  return !out.empty();
}

std::optional<StepCondition> ParseCondition(const std::string& body) {
  StepCondition c;
  // The word runs to the first space. With no space, the whole body is the word and `rest` is
  // empty, which every kind except an unknown word then rejects.
  const size_t space = body.find(' ');
  const std::string word = body.substr(0, space);
  const std::string rest = space == std::string::npos ? std::string() : Trim(body.substr(space + 1));
  if (word == "page" || word == "cursor") {
    c.kind = word == "page" ? ConditionKind::Page : ConditionKind::Cursor;
    if (!ParseInt(rest, c.number)) return std::nullopt;
  } else if (word == "shows" || word == "lacks" || word == "marked") {
    c.kind = word == "shows"   ? ConditionKind::Shows
             : word == "lacks" ? ConditionKind::Lacks
                               : ConditionKind::Marked;
    if (!ParseQuoted(rest, c.text)) return std::nullopt;
  } else if (word == "row") {
    c.kind = ConditionKind::Row;
    const size_t gap = rest.find(' ');
    // A row needs a number from 0 to 11, then a space and a quoted text, as in row 3 "ALT".
    if (gap == std::string::npos || !ParseInt(rest.substr(0, gap), c.number) || c.number < 0 ||
        c.number > 11 || !ParseQuoted(rest.substr(gap + 1), c.text))
      return std::nullopt;
  } else if (word == "help") {
    c.kind = ConditionKind::Help;
    if (rest != "on" && rest != "off") return std::nullopt;
    c.number = rest == "on" ? 1 : 0;
  } else if (word == "word") {
    c.kind = ConditionKind::Word;
    const size_t gap = rest.find(' ');
    // The name is everything before the first space and the number follows it, as in "word X 5".
    if (gap == std::string::npos || !ParseInt(Trim(rest.substr(gap + 1)), c.number)) return std::nullopt;
    c.text = rest.substr(0, gap);
  } else {
    return std::nullopt;
  }
  return c;
}

// "done.de" -> ("done", 0); "en" -> ("", 1) for the step texts.
bool SplitKey(const std::string& key, std::string& base, int& language) {
  // A language of -1 means the key had no suffix. A suffix other than de or en fails, as in
  // "done.fr".
  language = -1;
  base = key;
  const size_t dot = key.find('.');
  std::string lang;
  if (key == "de" || key == "en") {
    base.clear();
    lang = key;
  } else if (dot != std::string::npos) {
    base = key.substr(0, dot);
    lang = key.substr(dot + 1);
  }
  if (lang.empty()) return true;
  if (lang != "de" && lang != "en") return false;
  language = lang == "en" ? 1 : 0;
  return true;
}

}  // namespace

LessonSteps ParseLessonSteps(std::string_view text, std::string_view fileName, std::string* error) {
  LessonSteps result;
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNo = 0;
  const auto fail = [&](const std::string& what) {
    if (error) *error = std::string(fileName) + ":" + std::to_string(lineNo) + ": " + what;
    // The steps read so far are thrown away, so a caller never gets a half-read lesson; lineNo is
    // the line that failed.
    return LessonSteps{result.lesson, {}};
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    const std::string line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    if (line == "step") {
      result.steps.push_back({});
      result.steps.back().line = lineNo;
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return fail("expected 'step' or 'key: value'");
    // A key before any "step" has no step to go into, so it fails instead of being dropped.
    if (result.steps.empty()) return fail("'" + line.substr(0, colon) + "' before the first 'step'");
    LessonStep& step = result.steps.back();
    std::string base;
    int language = -1;
    if (!SplitKey(line.substr(0, colon), base, language))
      return fail("unknown language in '" + line.substr(0, colon) + "'");
    const std::string value = Trim(line.substr(colon + 1));
    if (base.empty()) {
      // Repeated text lines of one language are joined with one space: "de: a" followed by "de: b"
      // gives "a b".
      step.text[language] += (step.text[language].empty() ? "" : " ") + value;
    } else if (base == "hint" && language >= 0) {
      step.hint[language] += (step.hint[language].empty() ? "" : " ") + value;
    } else if (base == "keys" && language < 0) {
      std::istringstream keys(value);
      std::string command;
      // Keys are split on ';' and empty pieces are skipped, so "key E; ;knob 1" gives two
      // commands.
      while (std::getline(keys, command, ';'))
        if (!Trim(command).empty()) step.keys.push_back(Trim(command));
    } else if (base == "done") {
      std::optional<StepCondition> c = ParseCondition(value);
      if (!c) return fail("cannot read the condition '" + value + "'");
      // The condition keeps the suffix's language, or -1 when the key had none.
      c->language = language;
      step.done.push_back(*c);
    } else {
      return fail("unknown key '" + line.substr(0, colon) + "'");
    }
  }
  // The check runs only after all lines are read, so a step's lines may come in any order. An
  // error points to the line of the step's "step".
  for (const LessonStep& step : result.steps) {
    lineNo = step.line;
    if (step.text[0].empty() || step.text[1].empty()) return fail("a step needs a 'de:' and an 'en:' text");
    if (step.done.empty()) return fail("a step needs at least one 'done:' condition");
  }
  // On success the error text is cleared, so a caller can reuse the same string.
  if (error) error->clear();
  return result;
}

LessonSteps LoadLessonSteps(int lessonNo, std::string* error) {
  std::string name = "steps/";
  // "/ 10 % 10" keeps only two digits, so 7 reads "steps/07.txt".
  name += static_cast<char>('0' + lessonNo / 10 % 10);
  name += static_cast<char>('0' + lessonNo % 10);
  name += ".txt";
  LessonSteps steps = ParseLessonSteps(LessonFile(name), name, error);
  // The lesson number is set after the parse because the parse itself does not know it.
  steps.lesson = lessonNo;
  return steps;
}

std::string ConditionText(const StepCondition& c) {
  // The text is written back inside quotes with no escaping, in the form ParseCondition reads.
  const std::string quoted = "\"" + c.text + "\"";
  switch (c.kind) {
    case ConditionKind::Page:
      return "page " + std::to_string(c.number);
    case ConditionKind::Cursor:
      return "cursor " + std::to_string(c.number);
    case ConditionKind::Shows:
      return "shows " + quoted;
    case ConditionKind::Lacks:
      return "lacks " + quoted;
    case ConditionKind::Row:
      return "row " + std::to_string(c.number) + " " + quoted;
    case ConditionKind::Marked:
      return "marked " + quoted;
    case ConditionKind::Help:
      return c.number ? "help on" : "help off";
    case ConditionKind::Word:
      return "word " + c.text + " " + std::to_string(c.number);
  }
  return {};
}

}  // namespace di1
