/*
 * Adds the three view options to a shared parser and reads them back into ViewOptions, so
 * AddViewOptions must run before parsing and ReadViewOptions after it. A bad value sets
 * result.error and leaves that option's default in place. Since each check writes the same field,
 * only the last bad option's text remains.
 */
#include "desktop/command_line.h"

namespace di1::desktop {

void AddViewOptions(QCommandLineParser& parser) {
  parser.addOption({QStringLiteral("grab"),
                    QStringLiteral("Write a PNG (a BMP if the name ends in .bmp) of the main window once the "
                                   "display is composed, then exit."),
                    QStringLiteral("file")});
  parser.addOption(
      {QStringLiteral("zoom"), QStringLiteral("Zoom 1 to 4 for this run."), QStringLiteral("n")});
  parser.addOption({QStringLiteral("lang"),
                    QStringLiteral("Start with the German (de) or English (en) panel."),
                    QStringLiteral("de|en")});
}

ViewOptionsResult ReadViewOptions(const QCommandLineParser& parser) {
  ViewOptionsResult result;
  ViewOptions& o = result.options;
  if (parser.isSet(QStringLiteral("grab"))) {
    o.grabFile = parser.value(QStringLiteral("grab"));
    if (o.grabFile.isEmpty()) result.error = QStringLiteral("--grab needs a file name");
  }
  if (parser.isSet(QStringLiteral("zoom"))) {
    bool ok = false;
    const int zoom = parser.value(QStringLiteral("zoom")).toInt(&ok);
    // toInt fails for "2.5" or "x", leaving ok false; "0" and "5" parse but fall outside 1 to 4.
    if (!ok || zoom < 1 || zoom > 4)
      result.error = QStringLiteral("--zoom takes 1, 2, 3 or 4");
    else
      o.zoom = zoom;
  }
  if (parser.isSet(QStringLiteral("lang"))) {
    const QString lang = parser.value(QStringLiteral("lang"));
    // "de" leaves english at its default false, which is the German panel.
    if (lang == QLatin1String("en"))
      o.english = true;
    else if (lang != QLatin1String("de"))
      result.error = QStringLiteral("--lang takes de or en");
  }
  return result;
}

}  // namespace di1::desktop
