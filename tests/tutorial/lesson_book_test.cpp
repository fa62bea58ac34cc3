// The lesson book without a window: stepping through the lessons, the shown
// number, the resources and what every lesson text must contain.

#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include "desktop/lesson_book.h"

using namespace di1::desktop;
using di1::kLastLesson;
using di1::kTopicList;

namespace {

struct Titles {
  const char* german;
  const char* english;
};

const Titles kTitles[] = {
    {"Themenliste", "Item list"},
    {"Die Flugseite", "Flight Page"},
    {"Cursor bewegen und Werte ändern", "Move cursor and change values"},
    {"LCD-Textseiten wechseln", "Change LCD text pages"},
    {"Einstellungen prüfen", "Check settings"},
    {"Route eingeben und ändern", "Enter or change routes"},
    {"GoTo-Punkt auswählen", "Select GoTo point"},
    {"Eingaben vor dem Start", "Adjust before takeoff"},
    {"Automatische Windübernahme", "Automatic wind transfer"},
    {"Zum nächstgelegenen Flugplatz", "To nearest airfield"},
    {"Boje setzen", "Set buoy"},
    {"Anflug um einen Wendepunkt herum", "Finish around turnpoint"},
};

// The text's lines without their CR LF ends.
QStringList Lines(const QString& text) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

class LessonBookTest : public QObject {
  Q_OBJECT

 private slots:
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

  void resourceOfEveryLessonAndLanguage_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("path");
    QTest::newRow("German topic list") << 0 << false << ":/lessons/de/00.txt";
    QTest::newRow("English lesson 7") << 7 << true << ":/lessons/en/07.txt";
    QTest::newRow("German lesson 11") << 11 << false << ":/lessons/de/11.txt";
    QTest::newRow("below the topic list") << -3 << true << ":/lessons/en/00.txt";
    QTest::newRow("beyond the last lesson") << 42 << false << ":/lessons/de/11.txt";
  }
  void resourceOfEveryLessonAndLanguage() {
    QFETCH(int, lesson);
    QFETCH(bool, english);
    QFETCH(QString, path);
    QCOMPARE(LessonResourcePath(lesson, english), path);
  }

  void resourceLineEndsBecomeCrLf_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("LF lines") << "Title\n\nfirst;\nsecond\n\nnext\n" << "Title"
                              << "first;\r\nsecond\r\n\r\nnext\r\n";
    QTest::newRow("CR LF lines") << "Title\r\n\r\nfirst\r\nsecond\r\n" << "Title"
                                 << "first\r\nsecond\r\n";
    QTest::newRow("trailing empty lines dropped") << "Title\n\nline\n\n\n" << "Title"
                                                  << "line\r\n";
    QTest::newRow("last line without end") << "Title\n\nline" << "Title" << "line\r\n";
    QTest::newRow("title only") << "Title\n" << "Title" << "";
    QTest::newRow("empty resource") << "" << "" << "";
  }
  void resourceLineEndsBecomeCrLf() {
    QFETCH(QString, resource);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const Lesson lesson = ParseLesson(resource);
    QCOMPARE(lesson.title, title);
    QCOMPARE(lesson.text, text);
  }

  void everyLessonHasItsTitleAndText_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("title");
    for (int n = 0; n <= kLastLesson; ++n) {
      QTest::addRow("%02d de", n) << n << false << QString::fromUtf8(kTitles[n].german);
      QTest::addRow("%02d en", n) << n << true << QString::fromUtf8(kTitles[n].english);
    }
  }
  void everyLessonHasItsTitleAndText() {
    QFETCH(int, lesson);
    QFETCH(bool, english);
    QFETCH(QString, title);
    const Lesson loaded = LoadLesson(lesson, english);
    QCOMPARE(loaded.title, title);
    QVERIFY(!loaded.text.trimmed().isEmpty());
  }

  void topicListNamesEveryLesson_data() {
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("German") << false
                            << QStringList{"01 Die Flugseite",
                                           "02 Cursor bewegen und Werte ändern",
                                           "03 LCD-Textseiten wechseln",
                                           "04 Einstellungen überprüfen",
                                           "05 Route eingeben und ändern",
                                           "06 GoTo-Punkt auswählen",
                                           "07 Eingaben vor dem Start",
                                           "08 Automatische Windübernahme",
                                           "09 Zum nächstgelegenen Flugplatz",
                                           "10 Boje setzen",
                                           "11 Anflug um einen Wendepunkt herum"};
    QTest::newRow("English") << true
                             << QStringList{"01 Flight Page",
                                            "02 Move cursor and change values",
                                            "03 Change LCD text pages",
                                            "04 Check settings",
                                            "05 Enter or change routes",
                                            "06 Select GoTo point",
                                            "07 Adjust before takeoff",
                                            "08 Automatic wind transfer",
                                            "09 To nearest airfield",
                                            "10 Set buoy",
                                            "11 Finish around turnpoint"};
  }
  void topicListNamesEveryLesson() {
    QFETCH(bool, english);
    QFETCH(QStringList, lines);
    QCOMPARE(Lines(LoadLesson(kTopicList, english).text), lines);
  }

  // Headings and notices stand on a line of their own, exactly as written.
  void headingsStandInTheirLessons_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("heading");
    const auto row = [](int lesson, const char* german, const char* english) {
      QTest::addRow("%02d de %s", lesson, german) << lesson << false << QString::fromUtf8(german);
      QTest::addRow("%02d en %s", lesson, english) << lesson << true << QString::fromUtf8(english);
    };
    row(1, "oben:", "upper area:");
    row(1, "unten:", "lower area:");
    row(1, "Der mittlere Bereich zeigt:", "The middle area shows:");
    row(1, "--------------------", "--------------------");
    row(2, "Besonderheiten der Flugseite:", "Special features on the flight page:");
    row(3, "Methode 1:", "Method 1:");
    row(3, "Methode 2:", "Method 2:");
    row(3, "Methode 3:", "Method 3:");
    row(3, "Hinweis:", "Note:");
    row(3, "Methode 4:", "Method 4:");
    row(5, "Neue Route eingeben:", "Enter new route:");
    row(5, "Route ändern:", "Change route:");
    row(5, "Route prüfen:", "Check route:");
    row(5, "Wegpunkt entfernen:", "Remove waypoint:");
    row(5, "Wegpunkt einfügen:", "Insert waypoint:");
    row(6, "Neuen GoTo-Punkt eingeben oder ändern:", "Enter new GoTo point:");
    row(8, "zum WP:", "to WP:");
    row(8, "Wkomp:", "Wcomp:");
    row(8, "ETA-Wind:", "ETA wind:");
    row(8, "Nachteil der automatischen Windübernahme:", "Disadvantage of automatic wind transfer:");
    row(9, "auf der Grafikseite:", "On graphic page:");
    row(9, "auf der Listenseite:", "On list page:");
    row(10, "Bojenfunktion starten:", "Start buoy function:");
    row(10, "Bojenfunktion beenden:", "Terminate buoy function:");
    row(10, "Boje bleibend speichern:", "Save buoy permanently:");
    row(11, "Wichtig:", "Important:");
  }
  void headingsStandInTheirLessons() {
    QFETCH(int, lesson);
    QFETCH(bool, english);
    QFETCH(QString, heading);
    const QStringList lines = Lines(LoadLesson(lesson, english).text);
    QVERIFY2(lines.contains(heading), qPrintable(heading));
  }

  // Words the display itself shows, quoted inside the running text.
  void displayWordsAppearInTheirLessons_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("word");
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
                            << QStringList{"Achtung:",
                                           "Simulator hat die Höhe auf Startplatzhöhe gesetzt!",
                                           "(nur für diese Übung)"};
    QTest::newRow("English") << true
                             << QStringList{"Attention:",
                                            "Simulator has set altimeters to ground level!",
                                            "(only for this lesson)"};
  }
  void lesson7OpensWithTheNotice() {
    QFETCH(bool, english);
    QFETCH(QStringList, notice);
    QCOMPARE(Lines(LoadLesson(7, english).text).mid(0, 3), notice);
  }

  // CR LF everywhere, single empty lines between paragraphs, and panel keys
  // written only as the panel labels them.
  void textsKeepTheConventions_data() {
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
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n|\\r[^\\n]"))));
    QVERIFY(!text.startsWith(QStringLiteral("\r\n")));
    QVERIFY(!text.contains(QStringLiteral("\r\n\r\n\r\n")));
    QVERIFY(!text.contains(QStringLiteral(" \r\n")));
    const QStringList keys{"<UP>", "<DN>", "<E>", "<M>", "<H>", "<F1>"};
    auto it = QRegularExpression(QStringLiteral("<[^>\\s]*>")).globalMatch(text);
    while (it.hasNext()) {
      const QString key = it.next().captured();
      QVERIFY2(keys.contains(key), qPrintable(key));
    }
  }
};

QTEST_APPLESS_MAIN(LessonBookTest)
#include "lesson_book_test.moc"
