#pragma once
// The key-map window: every key and mouse gesture of the simulator with what
// it does, in the current language. Made on first use, rebuilt on every
// opening so a language switch in between shows.

#include <QWidget>

class QTableWidget;

namespace di1::desktop {

class KeyMapWindow : public QWidget {
  Q_OBJECT
 public:
  KeyMapWindow();

  void open(bool english, QWidget& mainWindow);
  QTableWidget& table() { return *table_; }

 private:
  QTableWidget* table_;
};

}  // namespace di1::desktop
