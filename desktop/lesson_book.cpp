#include "desktop/lesson_book.h"

#include <QFile>

#include <algorithm>

// The lesson texts are compiled into the desktop library, a static library:
// its resource registration must be pulled in by name, or the linker drops it.
static void RegisterLessonResources() {
  static const bool registered = [] {
    Q_INIT_RESOURCE(lessons);
    return true;
  }();
  (void)registered;
}

namespace di1::desktop {

int ValidLesson(int lessonNo) { return std::clamp(lessonNo, kTopicList, kLastLesson); }

int PreviousLesson(int lessonNo) { return std::max(lessonNo - 1, kTopicList); }

int NextLesson(int lessonNo, int lastLesson) { return std::min(lessonNo + 1, lastLesson); }

std::string LessonNumberText(int lessonNo) {
  const std::string digits = std::to_string(static_cast<long long>(lessonNo) + 100);
  return digits.size() <= 2 ? digits : digits.substr(digits.size() - 2);
}

QString LessonResourcePath(int lessonNo, bool english) {
  return QStringLiteral(":/lessons/%1/%2.txt")
      .arg(english ? QStringLiteral("en") : QStringLiteral("de"))
      .arg(ValidLesson(lessonNo), 2, 10, QLatin1Char('0'));
}

Lesson ParseLesson(const QString& resource) {
  QString body = resource;
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));

  Lesson lesson;
  const qsizetype titleEnd = body.indexOf(QLatin1Char('\n'));
  lesson.title = (titleEnd < 0 ? body : body.left(titleEnd)).trimmed();
  body = titleEnd < 0 ? QString() : body.mid(titleEnd + 1);
  if (body.startsWith(QLatin1Char('\n'))) body.remove(0, 1);

  // Trailing empty lines of the file are not part of the text; every line,
  // the last included, ends with CR LF.
  while (body.endsWith(QLatin1Char('\n'))) body.chop(1);
  if (!body.isEmpty()) body += QLatin1Char('\n');
  body.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  lesson.text = body;
  return lesson;
}

Lesson LoadLesson(int lessonNo, bool english) {
  RegisterLessonResources();
  QFile file(LessonResourcePath(lessonNo, english));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ParseLesson(QString::fromUtf8(file.readAll()));
}

}  // namespace di1::desktop
