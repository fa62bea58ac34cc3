#pragma once
// The tutorial's book of lessons, without any window: which lesson the "-"
// and "+" buttons lead to, how the lesson number is shown, and where each
// lesson's title and text are kept.
//
// Lesson 0 is the topic list, lessons 1..11 are the lessons. Each lesson
// exists in German and English as a text resource (":/lessons/de/07.txt");
// its first line is the title, then one empty line, then the text.

#include <QString>

#include <string>

#include "core/logic/lesson.h"

namespace di1::desktop {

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

// Resource path of a lesson in a language, lessonNo taken into 0..11.
QString LessonResourcePath(int lessonNo, bool english);

struct Lesson {
  QString title;
  QString text;  // lines end with CR LF; paragraphs separated by one empty line
};

// Reads a lesson afresh from its resource. A missing or empty resource gives
// an empty title and text.
Lesson LoadLesson(int lessonNo, bool english);

// Splits a lesson resource into title and text; the text's line ends become
// CR LF whatever the resource used.
Lesson ParseLesson(const QString& resource);

}  // namespace di1::desktop
