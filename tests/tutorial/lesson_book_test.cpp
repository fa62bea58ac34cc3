// The lesson book without a window: stepping through the lessons, the shown
// number, the resources and what every lesson text must contain.

#include "desktop/lesson_book.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

using namespace di1::desktop;
using di1::kLastLesson;
using di1::kTopicList;
using di1::LessonFileName;

namespace {

// The text's lines without their CR LF ends.
QStringList Lines(const QString& text) {
  // Splitting on CR LF leaves one empty element after a final CR LF, so "a\r\nb\r\n" gives "a",
  // "b", "" and the next line drops that last element; an empty text gives an empty list.
  QStringList lines = text.split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

// A Qt data-driven test: each `_data` slot adds named rows, and the slot of the same name without
// `_data` runs once per row, reading the row's columns with QFETCH.
class LessonBookTest : public QObject {
  Q_OBJECT

 private slots:
  // Minus stops at 0 and plus stops at `lastLesson`; with `lastLesson` 0, plus stays on the topic
  // list. PreviousLesson takes no upper bound, so the minus rows' `lastLesson` goes unused.
  void stepsStopAtTheEnds_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("lastLesson");
    QTest::addColumn<int>("expected");
    QTest::newRow("minus on the topic list") << 0 << false << 11 << 0;
    QTest::newRow("minus from lesson 1") << 1 << false << 11 << 0;
    QTest::newRow("minus from the last lesson") << 11 << false << 11 << 10;
    QTest::newRow("plus from the topic list") << 0 << true << 11 << 1;
    QTest::newRow("plus onto the last lesson") << 10 << true << 11 << 11;
    QTest::newRow("plus on the last lesson") << 11 << true << 11 << 11;
    QTest::newRow("plus before any lesson was built") << 0 << true << 0 << 0;
  }
  void stepsStopAtTheEnds() {
    QFETCH(int, lesson);
    QFETCH(bool, forward);
    QFETCH(int, lastLesson);
    QFETCH(int, expected);
    QCOMPARE(forward ? NextLesson(lesson, lastLesson) : PreviousLesson(lesson), expected);
  }

  // Only the last two digits are shown: 123 gives "23", and -5 is expected as "95", that is -5 +
  // 100.
  void numberShowsTwoDigits_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("shown");
    QTest::newRow("topic list") << 0 << "00";
    QTest::newRow("lesson 7") << 7 << "07";
    QTest::newRow("last lesson") << 11 << "11";
    QTest::newRow("three digits keep the last two") << 123 << "23";
    QTest::newRow("negative number") << -5 << "95";
  }
  void numberShowsTwoDigits() {
    QFETCH(int, lesson);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(LessonNumberText(lesson)), shown);
  }

  // Numbers outside the lessons are clamped to the nearest end: -3 gives the topic list's file, 42
  // the last lesson's, in the chosen language's folder.
  void resourceOfEveryLessonAndLanguage_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("path");
    QTest::newRow("German topic list") << 0 << false << "de/00.txt";
    QTest::newRow("English lesson 7") << 7 << true << "en/07.txt";
    QTest::newRow("German lesson 11") << 11 << false << "de/11.txt";
    QTest::newRow("below the topic list") << -3 << true << "en/00.txt";
    QTest::newRow("beyond the last lesson") << 42 << false << "de/11.txt";
  }
  void resourceOfEveryLessonAndLanguage() {
    QFETCH(int, lesson);
    QFETCH(bool, english);
    QFETCH(QString, path);
    QCOMPARE(QString::fromStdString(LessonFileName(lesson, english)), path);
  }

  // The first line becomes the title; one empty line after it is skipped; each remaining line ends
  // in CR LF, whatever the resource used; trailing empty lines go; a last line without an end
  // still gets one. The title never keeps a CR.
  void resourceLineEndsBecomeCrLf_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("LF lines") << "Title\n\nfirst;\nsecond\n\nnext\n"
                              << "Title"
                              << "first;\r\nsecond\r\n\r\nnext\r\n";
    QTest::newRow("CR LF lines") << "Title\r\n\r\nfirst\r\nsecond\r\n"
                                 << "Title"
                                 << "first\r\nsecond\r\n";
    QTest::newRow("trailing empty lines dropped") << "Title\n\nline\n\n\n"
                                                  << "Title"
                                                  << "line\r\n";
    QTest::newRow("last line without end") << "Title\n\nline"
                                           << "Title"
                                           << "line\r\n";
    QTest::newRow("title only") << "Title\n"
                                << "Title"
                                << "";
    // With nothing to read, both title and text stay empty.
    QTest::newRow("empty resource") << ""
                                    << ""
                                    << "";
  }
  void resourceLineEndsBecomeCrLf() {
    QFETCH(QString, resource);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const Lesson lesson = ParseLesson(resource);
    QCOMPARE(lesson.title, title);
    QCOMPARE(lesson.text, text);
  }

  void everyLessonHasItsOwnTitleAndText_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    // Two rows per lesson, named like "07 de" and "07 en", from the topic list up to the last
    // lesson.
    for (int n = 0; n <= kLastLesson; ++n) {
      QTest::addRow("%02d de", n) << n << false;
      QTest::addRow("%02d en", n) << n << true;
    }
  }
  void everyLessonHasItsOwnTitleAndText() {
    QFETCH(int, lesson);
    QFETCH(bool, english);
    const Lesson loaded = LoadLesson(lesson, english);
    // The title must be a single line with text in it and no surrounding blanks, and the lesson's
    // text must not be blank either.
    QVERIFY(!loaded.title.trimmed().isEmpty());
    QCOMPARE(loaded.title, loaded.title.trimmed());
    QVERIFY(!loaded.title.contains(QLatin1Char('\n')));
    QVERIFY(!loaded.text.trimmed().isEmpty());
    // Every other lesson in the same language is loaded to compare titles, so a copied file or
    // title fails with the duplicate title as the message.
    for (int other = 0; other <= kLastLesson; ++other)
      if (other != lesson)
        QVERIFY2(LoadLesson(other, english).title != loaded.title, qPrintable(loaded.title));
    QVERIFY(LoadLesson(lesson, !english).title != loaded.title);  // translated
  }

  // The topic list names every lesson in order, by its number and the
  // title's first word.
  void topicListNamesEveryLesson_data() {
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
  }
  void topicListNamesEveryLesson() {
    QFETCH(bool, english);
    // The topic list has exactly one line per lesson: no heading, empty line or entry for the
    // topic list itself.
    const QStringList lines = Lines(LoadLesson(kTopicList, english).text);
    QCOMPARE(lines.size(), kLastLesson);
    for (int n = 1; n <= kLastLesson; ++n) {
      // For lesson 7 the line must start with "07" and one space.
      const QString number = QString::fromStdString(LessonNumberText(n)) + QLatin1Char(' ');
      const QString& line = lines[n - 1];
      QVERIFY2(line.startsWith(number), qPrintable(line));
      // The title's first word is its text up to the first space, or the whole title when it has
      // none; the line's first word after the number must equal it.
      const QString firstWord = LoadLesson(n, english).title.section(QLatin1Char(' '), 0, 0);
      QCOMPARE(line.mid(number.size()).section(QLatin1Char(' '), 0, 0), firstWord);
    }
  }

  // A lesson reads the same in both languages, line for line: headings
  // (lines ending in ":"), rules and paragraph breaks stand at the same
  // places, so a translation cannot drop or add a step.
  void bothLanguagesShareTheLayout_data() {
    QTest::addColumn<int>("lesson");
    // One row per lesson, as each row loads both languages.
    for (int n = 0; n <= kLastLesson; ++n) QTest::addRow("%02d", n) << n;
  }
  void bothLanguagesShareTheLayout() {
    QFETCH(int, lesson);
    const QStringList german = Lines(LoadLesson(lesson, false).text);
    const QStringList english = Lines(LoadLesson(lesson, true).text);
    QCOMPARE(german.size(), english.size());
    // Line kinds: 0 empty, 1 rule, 2 heading, 3 other text. The rule test comes before the heading
    // test, so a line of dashes ending in ":" counts as a rule.
    const auto kind = [](const QString& line) {
      if (line.isEmpty()) return 0;
      if (line.startsWith(QStringLiteral("----"))) return 1;
      if (line.endsWith(QLatin1Char(':'))) return 2;
      return 3;
    };
    for (qsizetype i = 0; i < german.size(); ++i) {
      // On a mismatch the message shows the German and the English line side by side.
      QVERIFY2(kind(german[i]) == kind(english[i]), qPrintable(german[i] + " / " + english[i]));
      // A heading must hold more than its colon in both languages.
      if (kind(german[i]) == 2) QVERIFY(german[i].size() > 1 && english[i].size() > 1);
    }
  }

  // Words the display itself shows, quoted inside the running text.
  void displayWordsAppearInTheirLessons_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("word");
    // Each word must appear exactly as written, case included, somewhere in that lesson's text.
    QTest::newRow("buoy name de") << 10 << false << "*BOJE";
    QTest::newRow("buoy name en") << 10 << true << "*BUOY";
    QTest::newRow("buoy in lesson 2 de") << 2 << false << "*BOJE";
    QTest::newRow("buoy in lesson 2 en") << 2 << true << "*BUOY";
    QTest::newRow("automatic wind de") << 8 << false << "AUTO";
    QTest::newRow("automatic wind en") << 8 << true << "AUTO";
    QTest::newRow("airfield as reference de") << 7 << false << "#";
    QTest::newRow("airfield as reference en") << 7 << true << "#";
    QTest::newRow("field elevation de") << 7 << false << "ELEV";
    QTest::newRow("field elevation en") << 7 << true << "ELEV";
  }
  void displayWordsAppearInTheirLessons() {
    QFETCH(int, lesson);
    QFETCH(bool, english);
    QFETCH(QString, word);
    QVERIFY2(LoadLesson(lesson, english).text.contains(word), qPrintable(word));
  }

  void lesson7OpensWithTheNotice_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("notice");
    QTest::newRow("German") << false
                            << QStringList{"Achtung:", "Simulator hat die Höhe auf Startplatzhöhe gesetzt!",
                                           "(nur für diese Übung)"};
    QTest::newRow("English") << true
                             << QStringList{"Attention:", "Simulator has set altimeters to ground level!",
                                            "(only for this lesson)"};
  }
  void lesson7OpensWithTheNotice() {
    QFETCH(bool, english);
    QFETCH(QStringList, notice);
    // The text's first three lines must equal the notice; a text with fewer lines gives a shorter
    // list and fails the comparison.
    QCOMPARE(Lines(LoadLesson(7, english).text).mid(0, 3), notice);
  }

  // CR LF everywhere, single empty lines between paragraphs, and panel keys
  // written only as the panel labels them.
  void textsKeepTheConventions_data() {
    // Two rows per lesson and language, as in the title test.
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    for (int n = 0; n <= kLastLesson; ++n) {
      QTest::addRow("%02d de", n) << n << false;
      QTest::addRow("%02d en", n) << n << true;
    }
  }
  void textsKeepTheConventions() {
    QFETCH(int, lesson);
    QFETCH(bool, english);
    const QString text = LoadLesson(lesson, english).text;
    // Matches an LF with any character but CR before it, or a CR followed by anything but LF, so
    // "\r\n\n" and a lone "\r" both fail.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n|\\r[^\\n]"))));
    QVERIFY(!text.startsWith(QStringLiteral("\r\n")));
    // Three CR LF in a row would mean two empty lines between paragraphs.
    QVERIFY(!text.contains(QStringLiteral("\r\n\r\n\r\n")));
    // No line may end in a space.
    QVERIFY(!text.contains(QStringLiteral(" \r\n")));
    const QStringList keys{"<UP>", "<DN>", "<E>", "<M>", "<H>", "<F1>"};
    // Every "<...>" without whitespace inside must be one of the six keys above, so "<ENTER>" or
    // "<up>" fails and names the token.
    auto it = QRegularExpression(QStringLiteral("<[^>\\s]*>")).globalMatch(text);
    while (it.hasNext()) {
      const QString key = it.next().captured();
      QVERIFY2(keys.contains(key), qPrintable(key));
    }
  }
};

// Builds main without creating a QApplication object; the .moc include supplies the meta-object
// code that Q_OBJECT needs for a class defined in this .cpp file.
QTEST_APPLESS_MAIN(LessonBookTest)
#include "lesson_book_test.moc"
