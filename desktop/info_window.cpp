/*
 * Builds the info window once, with a read-only text area at fixed places measured in twips. Each
 * call to open refills the text in the language the simulator holds, then shows the window centred
 * and active. Esc and the close box both end in closeEvent, which reports the closing to the core
 * through the bridge.
 */
#include "desktop/info_window.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "core/shell/startup.h"
#include "desktop/fonts.h"
#include "desktop/info_text.h"
#include "desktop/twips.h"
#include "desktop/window_placement.h"

namespace di1::desktop {

InfoWindow::InfoWindow(CoreBridge& bridge) : QWidget(nullptr, kFixedWindowFlags), bridge_(bridge) {
  setObjectName("KvInfoF1");
  setWindowTitle("Info");
  setFont(PanelFont("MS Sans Serif", 8));
  setFixedSize(TwipsSize(6705, 5220));
  setWindowModality(Qt::ApplicationModal);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text1");
  text_->setGeometry(TwipsRect(240, 240, 6135, 4695));
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void InfoWindow::open() {
  QString text = InfoText(bridge_.sim().language != 0);
  // The core's text ends its lines with CR LF; this leaves one plain line break for each pair.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text_->setPlainText(text);
  ShowCentredOnScreen(*this);
  activateWindow();
}

void InfoWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void InfoWindow::closeEvent(QCloseEvent* event) {
  // The core is told first; accepting the event then lets Qt close the window.
  bridge_.call(InfoWindow_Unload);
  event->accept();
}

}  // namespace di1::desktop
