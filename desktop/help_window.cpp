#include "desktop/help_window.h"

#include <QCloseEvent>

#include "core/shell/panel_texts.h"
#include "core/shell/startup.h"
#include "desktop/display_widget.h"
#include "desktop/fonts.h"
#include "desktop/panel_zoom.h"
#include "desktop/twips.h"
#include "desktop/window_placement.h"

namespace di1::desktop {

HelpWindow::HelpWindow(CoreBridge& bridge, QWidget& mainWindow)
    : QWidget(nullptr, kFixedWindowFlags), bridge_(bridge), mainWindow_(mainWindow) {
  setObjectName("KvHelpF1");
  setWindowTitle(
      QString::fromUtf8(FindPanelText(TextWindow::Help, "KvHelpF1", TextProperty::Caption)->german));
  // Opening it must not take the keys away from the display area.
  setAttribute(Qt::WA_ShowWithoutActivating);

  text_ = new HelpTextArea(this);
  text_->setObjectName("Text1");
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, DisplayWidget::kBackground);
  palette.setColor(QPalette::Text, Qt::black);
  text_->setPalette(palette);

  setZoom(1);
  connect(&bridge_, &CoreBridge::synced, this, &HelpWindow::syncFromCore);
}

void HelpWindow::setZoom(int zoom) {
  const qreal scale = PanelScale(zoom, devicePixelRatioF());
  if (scale == scale_) return;
  scale_ = scale;
  auto scaled = [scale](const QRect& r) {
    return QRect(qRound(r.x() * scale), qRound(r.y() * scale), qRound(r.width() * scale),
                 qRound(r.height() * scale));
  };
  setFont(PanelFont("MS Sans Serif", 8 * scale));
  setFixedSize(scaled(QRect(QPoint(), TwipsSize(3540, 3960))).size());
  text_->setGeometry(scaled(TwipsRect(240, 240, 3015, 3375)));
  text_->setFont(PanelFont("Courier New", 8.25 * scale));
}

void HelpWindow::syncFromCore() {
  const HelpState& help = bridge_.sim().help;
  // Only a new text replaces the old one: the heading timer redraws every
  // second while circling, and a rewrite would throw the reader back to the
  // top each time. The area compares the core's text as it is, before any
  // conversion, so an unchanged one costs a string comparison.
  text_->showText(help.text);
  if (help.visible && !isVisible()) {
    ShowBesideMainWindow(*this, mainWindow_, kHelpPlace);
  } else if (!help.visible && isVisible()) {
    hide();
  }
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  bridge_.call(HelpWindow_Unload);
  event->accept();
}

}  // namespace di1::desktop
