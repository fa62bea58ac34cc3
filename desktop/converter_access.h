#pragma once
// Who may open the data-file converter: the access code lives in the
// settings (key "converter/accessCode", default "73921") and must be typed
// exactly; a blank before or after it, an empty text or a cancelled box
// opens nothing.

#include <QString>
#include <QWidget>

namespace di1::desktop {

inline constexpr const char* kAccessCodeKey = "converter/accessCode";
inline constexpr const char* kDefaultAccessCode = "73921";

QString ConverterAccessCode();

bool IsConverterAccessCode(const QString& typed);

// Asks for the code in an input box ("Test: *****", the application's name
// as title, no default text, what is typed shown masked). Returns what was
// typed; empty when cancelled.
QString AskConverterAccessCode(QWidget* parent);

}  // namespace di1::desktop
