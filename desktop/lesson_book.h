#pragma once
// The lesson book for the learn window: the core's lessons
// (core/tutorial/lesson_book.h) as Qt text.

#include <QString>

#include "core/tutorial/lesson_book.h"

namespace di1::desktop {

using di1::LessonNumberText;
using di1::NextLesson;
using di1::PreviousLesson;
using di1::ValidLesson;

struct Lesson {
  QString title;
  QString text;  // lines end with CR LF; paragraphs separated by one empty line
};

// Reads a lesson afresh; a missing or empty resource gives an empty title and text.
Lesson LoadLesson(int lessonNo, bool english);

// Splits a lesson resource into title and text; the text's line ends become
// CR LF whatever the resource used.
Lesson ParseLesson(const QString& resource);

}  // namespace di1::desktop
