#include "desktop/desktop_app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <cstdio>

#include "core/panel/panel_input.h"
#include "desktop/display_accessible.h"
#include "desktop/screen_text.h"

#include "core/device/converter.h"
#include "core/shell/startup.h"
#include "desktop/app_icon.h"
#include "desktop/converter_access.h"
#include "desktop/fonts.h"
#include "desktop/panel_texts.h"
#include "desktop/panel_zoom.h"
#include "desktop/qt_translations.h"
#include "desktop/view_menu.h"
#include "desktop/zoom_choice.h"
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
  main_->setWindowIcon(AppIcon());

  connect(main_.get(), &MainWindow::pictureRequested, this, [this] { pictureWindow().openFromMenu(); });
  connect(main_.get(), &MainWindow::infoRequested, this, [this] { infoWindow().open(); });
  connect(main_.get(), &MainWindow::learnRequested, this, [this] { learnWindow().openFromMenu(main_.get()); });
  connect(main_.get(), &MainWindow::converterRequested, this, &DesktopApp::requestConverter);
  connect(main_.get(), &MainWindow::closing, this, &DesktopApp::closeEverything);
  connect(bridge_.get(), &CoreBridge::synced, this, [this] {
    if (sim_->help.visible && !help_) helpWindow();
  });
  SetDisplayTextSource(main_->display(), {[this] { return ScreenRows(*sim_); },
                                          [this] { return SelectedFieldText(*sim_); },
                                          [this] { return sim_->language != 0; },
                                          [this] { return SelectedCells(*sim_); },
                                          [this](int row, int column) { return CellRect(*sim_, row, column); }});
  connect(bridge_.get(), &CoreBridge::synced, this, [this] { NotifyDisplayTextChanged(main_->display()); });
  connect(main_.get(), &MainWindow::keyMapRequested, this, &DesktopApp::openKeyMap);
  connect(main_.get(), &MainWindow::projectorRequested, this, &DesktopApp::toggleProjector);
  connect(&main_->viewMenu().teachingLog(), &QAction::toggled, this, &DesktopApp::showTeachingLog);
  connect(main_.get(), &MainWindow::inputHandled, this, [this](const QString& input) {
    if (log_) log_->record(input, sim_->logic.txtnr);
  });
}

DesktopApp::~DesktopApp() { delete converter_.data(); }

// H is the help toggle also while the help or learn window has the focus.
void DesktopApp::addHelpKey(QWidget& window) {
  auto* help = new QShortcut(QKeySequence(Qt::Key_H), &window);
  connect(help, &QShortcut::activated, this, [this] {
    bridge_->call(TasterHelp_Click);
    main_->activateWindow();
    main_->display().setFocus();
  });
}

HelpWindow& DesktopApp::helpWindow() {
  if (!help_) {
    help_ = std::make_unique<HelpWindow>(*bridge_, *main_);
    help_->setWindowIcon(main_->windowIcon());
    ApplyPanelTexts({nullptr, help_.get(), nullptr}, sim_->language != 0);
    addHelpKey(*help_);
    help_->syncFromCore();
  }
  return *help_;
}

PictureWindow& DesktopApp::pictureWindow() {
  if (!picture_) {
    picture_ = std::make_unique<PictureWindow>(*main_);
    picture_->setWindowIcon(main_->windowIcon());
    ApplyPanelTexts({nullptr, nullptr, picture_.get()}, sim_->language != 0);
  }
  return *picture_;
}

InfoWindow& DesktopApp::infoWindow() {
  if (!info_) {
    info_ = std::make_unique<InfoWindow>(*bridge_);
    info_->setWindowIcon(main_->windowIcon());
  }
  return *info_;
}

LearnWindow& DesktopApp::learnWindow() {
  if (!learn_) {
    learn_ = std::make_unique<LearnWindow>(*sim_, &main_->display());
    learn_->setWindowIcon(main_->windowIcon());
    addHelpKey(*learn_);
  }
  return *learn_;
}

void DesktopApp::start(bool show) {
  main_->setWindowTitle(QString::fromStdString(MainWindowCaption(*sim_)));
  bridge_->call(StartSimulator);
  converter_ = new ConverterWindow();
  converter_->setWindowIcon(main_->windowIcon());
  converter_->setFileNames(QString::fromLatin1(kDefaultProgramImage), QString::fromLatin1(kDefaultSymbolFile));
  main_->ensurePolished();
  main_->setZoom(startupZoom());
  main_->adjustSize();
  if (!show) return;
  ShowCentredOnScreen(*main_, [this] { main_->offerFittingZooms(true); });
  main_->display().setFocus();
}

void DesktopApp::applyPanelTexts() {
  const bool english = sim_->language != 0;
  UseQtTranslations(english);
  ApplyPanelTexts({main_.get(), help_.get(), picture_.get()}, english);
  main_->setLanguage(english);
  if (log_) log_->setLanguage(english);
  if (picture_) picture_->resetMarkers();
  // A key map left open follows the switch.
  if (keyMap_ && keyMap_->isVisible()) keyMap_->open(english, *main_);
}

// A --zoom too large for the screen is told on the standard error and
// gives way to the largest that fits.
int DesktopApp::startupZoom() const {
  const int largest = main_->largestFittingZoom();
  const ZoomChoice choice = StartupZoom(zoomForThisRun_, RememberedZoom(), largest);
  if (choice.refused)
    std::fprintf(stderr, "di1sim: %s\n",
                 qPrintable(ZoomTooLargeText(*zoomForThisRun_, largest, WorkArea(*main_).size(), true)));
  return choice.zoom;
}

void DesktopApp::openKeyMap() {
  if (!keyMap_) {
    keyMap_ = std::make_unique<KeyMapWindow>();
    keyMap_->setWindowIcon(main_->windowIcon());
  }
  keyMap_->open(sim_->language != 0, *main_);
}

void DesktopApp::showTeachingLog(bool show) {
  if (!log_) {
    if (!show) return;
    log_ = std::make_unique<TeachingLog>();
    log_->setWindowIcon(main_->windowIcon());
    log_->setLanguage(sim_->language != 0);
    connect(log_.get(), &TeachingLog::closed, this, [this] { main_->viewMenu().teachingLog().setChecked(false); });
  }
  if (show == log_->isVisible()) return;
  if (!show) {
    log_->hide();
    return;
  }
  ShowBesideMainWindow(*log_, *main_, kTeachingLogPlace);
  main_->activateWindow();
  main_->display().setFocus();
}

void DesktopApp::toggleProjector() {
  if (projector_ && projector_->isVisible()) {
    leaveProjector();
    return;
  }
  if (!projector_) {
    projector_ = std::make_unique<ProjectorWindow>(sim_->display);
    projector_->setWindowIcon(main_->windowIcon());
    connect(projector_.get(), &ProjectorWindow::keyPressed, main_.get(), [this](int code) {
      main_->displayKey(code);
      projector_->activateWindow();
      projector_->setFocus();
    });
    connect(projector_.get(), &ProjectorWindow::leaveRequested, this, &DesktopApp::leaveProjector);
    connect(bridge_.get(), &CoreBridge::synced, projector_.get(), [this] { projector_->update(); });
  }
  // On the screen the main window is on.
  if (QScreen* screen = main_->screen()) projector_->setGeometry(screen->geometry());
  projector_->showFullScreen();
  projector_->activateWindow();
  projector_->setFocus();
}

void DesktopApp::leaveProjector() {
  if (!projector_) return;
  projector_->hide();
  main_->activateWindow();
  main_->display().setFocus();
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
  if (help_) help_->hide();
  if (picture_) picture_->hide();
  if (info_) info_->hide();
  if (learn_) learn_->hide();
  if (keyMap_) keyMap_->hide();
  if (log_) log_->hide();
  if (projector_) projector_->hide();
  if (converter_) converter_->hide();
  QCoreApplication::quit();
}

}  // namespace di1::desktop
