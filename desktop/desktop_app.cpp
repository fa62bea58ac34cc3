#include "desktop/desktop_app.h"

#include <QCoreApplication>

#include "core/device/converter.h"
#include "core/shell/startup.h"
#include "desktop/app_icon.h"
#include "desktop/converter_access.h"
#include "desktop/fonts.h"
#include "desktop/panel_texts.h"
#include "desktop/window_placement.h"

// The resources live in the static desktop library: pull them in by name.
static void InitDesktopResources() { Q_INIT_RESOURCE(desktop); }

namespace di1::desktop {

DesktopApp::DesktopApp(Host host) {
  InitDesktopResources();
  RegisterFontSubstitutes();
  host.panelTextsDue = [this] { applyPanelTexts(); };
  sim_ = MakeSimulator(std::move(host));
  bridge_ = std::make_unique<CoreBridge>(*sim_);
  timers_ = std::make_unique<TimerBridge>(*bridge_);
  main_ = std::make_unique<MainWindow>(*bridge_);
  help_ = std::make_unique<HelpWindow>(*bridge_, *main_);
  picture_ = std::make_unique<PictureWindow>(*main_);
  info_ = std::make_unique<InfoWindow>(*bridge_);
  learn_ = std::make_unique<LearnWindow>(*sim_, &main_->display());

  const QIcon icon = AppIcon();
  for (QWidget* w : std::initializer_list<QWidget*>{main_.get(), help_.get(), picture_.get(), info_.get(), learn_.get()})
    w->setWindowIcon(icon);

  connect(main_.get(), &MainWindow::pictureRequested, this, [this] { picture_->openFromMenu(); });
  connect(main_.get(), &MainWindow::infoRequested, this, [this] { info_->open(); });
  connect(main_.get(), &MainWindow::learnRequested, this, [this] { learn_->openFromMenu(main_.get()); });
  connect(main_.get(), &MainWindow::converterRequested, this, &DesktopApp::requestConverter);
  connect(main_.get(), &MainWindow::closing, this, &DesktopApp::closeEverything);
}

DesktopApp::~DesktopApp() { delete converter_.data(); }

void DesktopApp::start() {
  main_->setWindowTitle(QString::fromStdString(MainWindowCaption(*sim_)));
  bridge_->call(StartSimulator);
  converter_ = new ConverterWindow();
  converter_->setWindowIcon(main_->windowIcon());
  converter_->setFileNames(QString::fromLatin1(kDefaultProgramImage), QString::fromLatin1(kDefaultSymbolFile));
  main_->ensurePolished();
  main_->adjustSize();
  main_->show();
  CentreOnScreen(*main_);
  main_->display().setFocus();
}

void DesktopApp::applyPanelTexts() {
  ApplyPanelTexts({main_.get(), help_.get(), picture_.get()}, sim_->language != 0);
  picture_->resetMarkers();
}

void DesktopApp::requestConverter() { openConverter(AskConverterAccessCode(main_.get())); }

bool DesktopApp::openConverter(const QString& typed) {
  if (!IsConverterAccessCode(typed)) return false;
  if (!converter_) {
    converter_ = new ConverterWindow();
    converter_->setWindowIcon(main_->windowIcon());
  }
  converter_->open();
  return true;
}

// Nothing is saved: the other windows go without their closing handlers.
void DesktopApp::closeEverything() {
  help_->hide();
  picture_->hide();
  info_->hide();
  learn_->hide();
  if (converter_) converter_->hide();
  QCoreApplication::quit();
}

}  // namespace di1::desktop
