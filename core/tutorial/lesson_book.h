#pragma once
// The tutorial's book of lessons without any window: which lesson the "-"
// and "+" buttons lead to, how the lesson number is shown, and each lesson's
// title and text in a language. The desktop, the runner and a web page all
// read the lessons through here (UTF-8; a front end converts at its edge).
//
// Lesson 0 is the topic list, lessons 1..11 are the lessons.

#include <string>
#include <string_view>

#include "core/logic/lesson.h"

namespace di1 {

// Lesson number into 0..kLastLesson (a number from elsewhere may be anything).
int ValidLesson(int lessonNo);

// The "-" button: one lesson back, not below the topic list.
int PreviousLesson(int lessonNo);

// The "+" button: one lesson on, not beyond `lastLesson` (the learn window
// knows no last lesson until its dispatcher has run once).
int NextLesson(int lessonNo, int lastLesson);

// The lesson number as the window shows it: the last two characters of the
// decimal text of lessonNo + 100 ("00" .. "11").
std::string LessonNumberText(int lessonNo);

// Name of a lesson's text resource (core/tutorial/lesson_files.h),
// lessonNo taken into 0..11: "de/07.txt", "en/11.txt".
std::string LessonFileName(int lessonNo, bool english);

struct LessonPage {
  std::string title;
  std::string text;  // lines end with CR LF; paragraphs separated by one empty line
};

// Splits a lesson resource into title and text; the text's line ends become
// CR LF whatever the resource used.
LessonPage ParseLessonPage(std::string_view resource);

// A lesson read afresh from its resource; a missing or empty resource gives
// an empty title and text.
LessonPage LoadLessonPage(int lessonNo, bool english);

}  // namespace di1
