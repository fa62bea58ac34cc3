/*
 * Both entry points go through FromPage, which turns the core lesson page's title and text from
 * std::string into QString.
 */
#include "desktop/lesson_book.h"

namespace di1::desktop {
namespace {

Lesson FromPage(const LessonPage& page) {
  return {QString::fromStdString(page.title), QString::fromStdString(page.text)};
}

}  // namespace

Lesson ParseLesson(const QString& resource) { return FromPage(ParseLessonPage(resource.toStdString())); }

Lesson LoadLesson(int lessonNo, bool english) { return FromPage(LoadLessonPage(lessonNo, english)); }

}  // namespace di1::desktop
