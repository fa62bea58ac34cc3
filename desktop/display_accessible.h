#pragma once
// The display area for screen readers: its name in the current language,
// its 12 rows of text as the value and the selected field as the
// description. The texts come from a source the application sets, since
// the display widget itself knows only pixels.

#include <QStringList>
#include <functional>

class QWidget;

namespace di1::desktop {

struct DisplayTextSource {
  std::function<QStringList()> rows;           // 12 rows of 20 characters
  std::function<QString()> selectedField;      // the field under the cursor
  std::function<bool()> english;
};

// Makes the display area's accessible interface use `source`; installs the
// interface factory once.
void SetDisplayTextSource(QWidget& display, DisplayTextSource source);

// Tells screen readers that the display's text may have changed (only when
// one is listening).
void NotifyDisplayTextChanged(QWidget& display);

// The texts the interface reports.
QString DisplayAccessibleValue(QWidget& display);
QString DisplayAccessibleDescription(QWidget& display);

}  // namespace di1::desktop
