/*
 * Adds substitute family lists for the panel's design font names to Qt's substitution table.
 * Builds each font with a style hint: typewriter for Courier names, sans serif otherwise.
 */
#include "desktop/fonts.h"

#include <QStringList>

namespace di1::desktop {
namespace {

bool IsFixedPitch(const QString& family) { return family.startsWith(QLatin1String("Courier")); }

}  // namespace

void RegisterFontSubstitutes() {
  // The static flag keeps a second call from appending the lists again.
  static bool done = false;
  if (done) return;
  done = true;
  const QStringList sans{"Liberation Sans", "Nimbus Sans", "Arimo", "DejaVu Sans"};
  const QStringList mono{"Liberation Mono", "Nimbus Mono PS", "Cousine", "DejaVu Sans Mono", "Noto Mono"};
  for (const char* name : {"MS Sans Serif", "Arial"}) QFont::insertSubstitutions(name, sans);
  for (const char* name : {"Courier", "Courier New"}) QFont::insertSubstitutions(name, mono);
}

QFont PanelFont(const char* family, double pointSize, bool bold) {
  QFont font{QString::fromLatin1(family)};
  // The hint lets Qt choose a family of the same kind when none of the substitutes is installed.
  font.setStyleHint(IsFixedPitch(font.family()) ? QFont::TypeWriter : QFont::SansSerif);
  font.setPointSizeF(pointSize);
  font.setBold(bold);
  return font;
}

}  // namespace di1::desktop
