#pragma once
// The tutorial's lessons for the page, read from the module's file system,
// where the build puts the lesson text files (one folder per language, one
// file per lesson: "de/07.txt"). The first line of a file is the lesson's
// title, then one empty line, then its text.

#include <string>

namespace di1::web {

// Where the build preloads the lesson folders.
inline constexpr const char* kLessonDir = "/lessons";

struct LessonText {
  std::string title;
  std::string text;  // line feeds only
};

// Lesson `lessonNo` (0 the topic list, 1..11) in a language; a missing file
// gives an empty title and text.
LessonText ReadLesson(int lessonNo, bool english);

}  // namespace di1::web
