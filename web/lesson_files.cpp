/*
 * Reads a lesson file whole, drops every CR, and takes the first line as the title and the rest,
 * past one empty line, as the text.
 */
#include "web/lesson_files.h"

#include <fstream>
#include <sstream>

namespace di1::web {

LessonText ReadLesson(int lessonNo, bool english) {
  // Two-digit file name: 7 gives "107", then "07".
  const std::string number = std::to_string(100 + lessonNo).substr(1);
  std::ifstream in(std::string(kLessonDir) + (english ? "/en/" : "/de/") + number + ".txt", std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  std::string text;
  for (char ch : all.str())
    if (ch != '\r') text += ch;
  LessonText lesson;
  const size_t end = text.find('\n');
  lesson.title = text.substr(0, end);
  if (end != std::string::npos) {
    lesson.text = text.substr(end + 1);
    if (!lesson.text.empty() && lesson.text.front() == '\n') lesson.text.erase(0, 1);
  }
  return lesson;
}

}  // namespace di1::web
