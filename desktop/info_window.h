#pragma once
// The info window `KvInfoF1`: the info text in the current language, modal
// and centred on the screen at every opening. Closing it tells the core,
// which clears the display and redraws it completely half a second later.

#include <QPlainTextEdit>
#include <QWidget>

#include "desktop/core_bridge.h"

namespace di1::desktop {

class InfoWindow : public QWidget {
  Q_OBJECT
 public:
  explicit InfoWindow(CoreBridge& bridge);

  QPlainTextEdit& textArea() { return *text_; }

  // Builds the text for the current language, centres the window and shows
  // it modally (the other windows take no input until it is closed).
  void open();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // Esc closes it, as a dialog

 private:
  CoreBridge& bridge_;
  QPlainTextEdit* text_;
};

}  // namespace di1::desktop
