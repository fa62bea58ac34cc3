#pragma once
// The help window `KvHelpF1`: the instrument's help screen for the field
// under the cursor, as plain text on the display's light green. The core's
// help flag decides whether it is open; after every event the window takes
// over the help text (a new text starts at its top, an unchanged one keeps
// where the reader scrolled to; help_text_area.h keeps what the texts
// already shown cost) and follows the flag, and each time it opens
// it takes its place beside the main window. Its close box tells the core, which
// clears the flag. It opens without taking the focus from the main window.
// It grows with the panel's zoom: its size and its fonts times the zoom.

#include <QWidget>

#include "desktop/core_bridge.h"
#include "desktop/help_text_area.h"

namespace di1::desktop {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  HelpWindow(CoreBridge& bridge, QWidget& mainWindow);

  HelpTextArea& textArea() { return *text_; }

  // The panel's zoom (1..4): the window's size, the text's place and the
  // fonts times the zoom (nudged as the panel is at fractional scale factors).
  void setZoom(int zoom);

  // Takes over the help text and shows or hides the window by the help flag.
  void syncFromCore();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  CoreBridge& bridge_;
  QWidget& mainWindow_;
  HelpTextArea* text_;
  qreal scale_ = 0;  // of the sizes and fonts now applied
};

}  // namespace di1::desktop
