#include "desktop/main_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMouseEvent>

#include "core/panel/panel_input.h"
#include "core/shell/startup.h"
#include "desktop/fonts.h"
#include "desktop/twips.h"

namespace di1::desktop {

MainWindow::MainWindow(CoreBridge& bridge, QWidget* parent) : QMainWindow(parent), bridge_(bridge) {
  setObjectName("ZeRazaF1");
  setFont(PanelFont("MS Sans Serif", 8));
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setFixedSize(TwipsSize(kClientWidthTwips, kClientHeightTwips));
  setCentralWidget(client_);
  controls_ = BuildPanel(client_, bridge_.sim().display);
  buildMenu();
  wireControls();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  connect(&bridge_, &CoreBridge::synced, this, &MainWindow::syncFromCore);
}

void MainWindow::buildMenu() {
  struct Item {
    const char* name;
    const char* caption;
  };
  constexpr Item kItems[] = {{"mnuDeutsch", "&Deutsch"}, {"mnuEnglisch", "&English"},
                             {"mnuDI1Rzeigen", "&DU1V zeigen"}, {"mnuInfo", "&Info"},
                             {"mnuLernen", "&Lernen"}};
  QMenuBar* bar = menuBar();
  for (const Item& item : kItems) {
    QAction* action = bar->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
  }
  auto on = [this](const char* name, auto slot) {
    connect(findChild<QAction*>(name), &QAction::triggered, this, slot);
  };
  on("mnuDeutsch", [this] { bridge_.call(mnuDeutsch_Click); });
  on("mnuEnglisch", [this] { bridge_.call(mnuEnglisch_Click); });
  on("mnuDI1Rzeigen", [this] { emit pictureRequested(); });
  on("mnuInfo", [this] { emit infoRequested(); });
  on("mnuLernen", [this] { emit learnRequested(); });
}

void MainWindow::wireControls() {
  for (const PanelButton& b : controls_.buttons) {
    const CoreHandler handler = b.click;
    connect(b.button, &QPushButton::clicked, this, [this, handler] { pushButtonClicked(handler); });
    if (b.click == TasterUp_Click) upButton_ = b.button;
    if (b.click == TasterDn_Click) downButton_ = b.button;
  }
  // The long press starts on the mouse press itself, before any click.
  upButton_->installEventFilter(this);
  downButton_->installEventFilter(this);
  controls_.brand->installEventFilter(this);

  for (const PanelOption& o : controls_.options) {
    const CoreHandler handler = o.click;
    connect(o.button, &QRadioButton::clicked, this, [this, handler] { bridge_.call(handler); });
  }

  connect(controls_.display, &DisplayWidget::keyPressed, this, [this](int code) {
    bridge_.call([code](Simulator& sim) { Picture1_KeyDown(sim, code); });
    controls_.display->setFocus();
  });
}

void MainWindow::pushButtonClicked(CoreHandler handler) {
  bridge_.call(handler);
  controls_.display->setFocus();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == upButton_) bridge_.call(TasterUp_MouseDown);
    if (watched == downButton_) bridge_.call(TasterDn_MouseDown);
  }
  if (watched == controls_.brand && event->type() == QEvent::MouseButtonDblClick) {
    emit converterRequested();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::syncFromCore() {
  controls_.display->syncFromCore();
  const QString status = QString::fromStdString(bridge_.sim().cursor.statusText);
  if (controls_.status->text() != status) controls_.status->setText(status);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  emit closing();
  event->accept();
}

}  // namespace di1::desktop
