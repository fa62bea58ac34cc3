/*
 * Lesson navigation and formatting over the compiled-in lesson resources: clamping lesson numbers,
 * the two-digit label, resource names, and a parser that splits a resource into a title and a CR
 * LF text. LoadLessonPage chains the name, the file lookup and the parse.
 */
#include "core/tutorial/lesson_book.h"

#include <algorithm>

#include "core/tutorial/lesson_files.h"

namespace di1 {

int ValidLesson(int lessonNo) { return std::clamp(lessonNo, kTopicList, kLastLesson); }

int PreviousLesson(int lessonNo) { return std::max(lessonNo - 1, kTopicList); }

int NextLesson(int lessonNo, int lastLesson) { return std::min(lessonNo + 1, lastLesson); }

std::string LessonNumberText(int lessonNo) {
  // Adding 100 and keeping the last two characters pads to two digits: 7 gives "107" and then
  // "07", and 11 gives "11". The long long keeps the sum from overflowing for the largest int.
  const std::string digits = std::to_string(static_cast<long long>(lessonNo) + 100);
  return digits.size() <= 2 ? digits : digits.substr(digits.size() - 2);
}

std::string LessonFileName(int lessonNo, bool english) {
  const int n = ValidLesson(lessonNo);
  std::string name = english ? "en/" : "de/";
  // After ValidLesson, n / 10 and n % 10 are the two digits, so 7 gives "de/07.txt".
  name += static_cast<char>('0' + n / 10);
  name += static_cast<char>('0' + n % 10);
  return name + ".txt";
}

LessonPage ParseLessonPage(std::string_view resource) {
  // Plain "\n" line ends first, whatever the resource used.
  std::string body;
  body.reserve(resource.size());
  for (size_t i = 0; i < resource.size(); ++i) {
    // A lone CR and a CR LF pair both become one LF, which is why the LF after a CR is skipped.
    if (resource[i] == '\r') {
      body += '\n';
      if (i + 1 < resource.size() && resource[i + 1] == '\n') ++i;
    } else {
      body += resource[i];
    }
  }

  LessonPage page;
  const size_t titleEnd = body.find('\n');
  std::string title = titleEnd == std::string::npos ? body : body.substr(0, titleEnd);
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!title.empty() && blank(title.back())) title.pop_back();
  while (!title.empty() && blank(title.front())) title.erase(0, 1);
  page.title = title;
  body = titleEnd == std::string::npos ? std::string() : body.substr(titleEnd + 1);
  // Only the single empty line that separates the title from the text is dropped; further empty
  // lines stay in the text.
  if (!body.empty() && body.front() == '\n') body.erase(0, 1);

  // Trailing empty lines of the file are not part of the text; every line,
  // the last included, ends with CR LF.
  while (!body.empty() && body.back() == '\n') body.pop_back();
  // For example, "a\n\nb\n\n" is trimmed to "a\n\nb", then ends as "a\r\n\r\nb\r\n". An empty body
  // stays empty.
  if (!body.empty()) body += '\n';
  for (char c : body) {
    if (c == '\n') page.text += '\r';
    page.text += c;
  }
  return page;
}

LessonPage LoadLessonPage(int lessonNo, bool english) {
  return ParseLessonPage(LessonFile(LessonFileName(lessonNo, english)));
}

}  // namespace di1
