/*
 * Installs or removes one German Qt translator, loaded on first need and kept in a function-static
 * pointer owned by the application object.
 */
#include "desktop/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace di1::desktop {

void UseQtTranslations(bool english) {
  static QTranslator* german = nullptr;
  if (english) {
    if (german) QCoreApplication::removeTranslator(german);
    return;
  }
  if (!german) {
    german = new QTranslator(QCoreApplication::instance());
    // A failed load discards the translator and leaves the pointer null, so a later German call
    // tries loading again.
    if (!german->load(QStringLiteral("qt_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete german;
      german = nullptr;
      return;
    }
  }
  QCoreApplication::installTranslator(german);
}

}  // namespace di1::desktop
