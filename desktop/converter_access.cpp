/*
 * Reads the converter access code from QSettings, falling back to the built-in default, and
 * accepts typed text only on an exact match. The ask function only collects text, and the check
 * decides.
 */
#include "desktop/converter_access.h"

#include <QApplication>
#include <QInputDialog>
#include <QSettings>

namespace di1::desktop {

QString ConverterAccessCode() {
  return QSettings().value(QLatin1String(kAccessCodeKey), QLatin1String(kDefaultAccessCode)).toString();
}

bool IsConverterAccessCode(const QString& typed) {
  const QString code = ConverterAccessCode();
  // An empty stored code refuses everything, including empty typed text.
  return !code.isEmpty() && typed == code;
}

QString AskConverterAccessCode(QWidget* parent) {
  bool ok = false;
  const QString typed =
      QInputDialog::getText(parent, QApplication::applicationName(), QStringLiteral("Test: *****"),
                            QLineEdit::Password, QString(), &ok);
  // Cancelling returns an empty string, which the check above always rejects.
  return ok ? typed : QString();
}

}  // namespace di1::desktop
