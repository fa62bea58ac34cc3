/*
 * Owns the simulator and every window, connects the main window's signals to handlers, and creates
 * most secondary windows only on first use. Core calls go through CoreBridge, whose synced signal
 * feeds the session recorder, the accessible display text, the projector and the first opening of
 * the help window. start must follow the constructor: it starts the simulator, begins recording,
 * makes the converter and sets the starting zoom before showing the main window. A language switch
 * arrives from the core through the host's panelTextsDue callback and is pushed to every window
 * that exists.
 */
#include "desktop/desktop_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <cstdio>

#include "core/device/converter.h"
#include "core/panel/panel_input.h"
#include "core/shell/restart.h"
#include "core/shell/startup.h"
#include "desktop/app_icon.h"
#include "desktop/converter_access.h"
#include "desktop/display_accessible.h"
#include "desktop/fonts.h"
#include "desktop/panel_texts.h"
#include "desktop/panel_zoom.h"
#include "desktop/qt_translations.h"
#include "desktop/screen_text.h"
#include "desktop/view_menu.h"
#include "desktop/window_placement.h"
#include "desktop/zoom_choice.h"

// The resources live in the static desktop library: pull them in by name.
static void InitDesktopResources() { Q_INIT_RESOURCE(desktop); }

namespace di1::desktop {

DesktopApp::DesktopApp(Host host) {
  // Resources in a static library are linked only when initialised by name, and this must precede
  // AppIcon below.
  InitDesktopResources();
  RegisterFontSubstitutes();
  // The callback is set before the host moves into MakeSimulator, so the core can ask for panel
  // texts itself.
  host.panelTextsDue = [this] { applyPanelTexts(); };
  sim_ = MakeSimulator(std::move(host));
  // Order matters: the bridge needs the simulator, and the timers and main window need the bridge.
  bridge_ = std::make_unique<CoreBridge>(*sim_);
  timers_ = std::make_unique<TimerBridge>(*bridge_);
  main_ = std::make_unique<MainWindow>(*bridge_);
  main_->setWindowIcon(AppIcon());

  connect(main_.get(), &MainWindow::pictureRequested, this, [this] { pictureWindow().openFromMenu(); });
  connect(main_.get(), &MainWindow::infoRequested, this, [this] { infoWindow().open(); });
  connect(main_.get(), &MainWindow::learnRequested, this,
          [this] { learnWindow().openFromMenu(main_.get()); });
  connect(main_.get(), &MainWindow::converterRequested, this, &DesktopApp::requestConverter);
  connect(main_.get(), &MainWindow::restartRequested, this, &DesktopApp::restart);
  recorder_ = std::make_unique<SessionRecorder>(*bridge_);
  replay_ = std::make_unique<LogReplay>(*bridge_);
  connect(main_.get(), &MainWindow::panelInput, recorder_.get(), &SessionRecorder::record);
  // The recorder notes the core's state after every bridged call.
  connect(bridge_.get(), &CoreBridge::synced, recorder_.get(), &SessionRecorder::noteState);
  connect(main_.get(), &MainWindow::closing, this, &DesktopApp::closeEverything);
  connect(bridge_.get(), &CoreBridge::synced, this, [this] {
    // This only creates the window the first time the core marks help visible; afterwards help_ is
    // set and it does nothing.
    if (sim_->help.visible && !help_) helpWindow();
  });
  // Each lambda reads the simulator when asked, so the accessible text is never a stale copy;
  // language != 0 means English, as elsewhere here.
  SetDisplayTextSource(main_->display(),
                       {[this] { return ScreenRows(*sim_); }, [this] { return SelectedFieldText(*sim_); },
                        [this] { return sim_->language != 0; }, [this] { return SelectedCells(*sim_); },
                        [this](int row, int column) { return CellRect(*sim_, row, column); }});
  connect(bridge_.get(), &CoreBridge::synced, this, [this] { NotifyDisplayTextChanged(main_->display()); });
  connect(main_.get(), &MainWindow::keyMapRequested, this, &DesktopApp::openKeyMap);
  connect(main_.get(), &MainWindow::zoomChanged, this, [this](int zoom) {
    // Without a help window there is nothing to rezoom; one made later takes the current zoom in
    // helpWindow.
    if (!help_) return;
    help_->setZoom(zoom);
    if (help_->isVisible()) ShowBesideMainWindow(*help_, *main_, kHelpPlace);
  });
  connect(main_.get(), &MainWindow::projectorRequested, this, &DesktopApp::toggleProjector);
  connect(&main_->viewMenu().teachingLog(), &QAction::toggled, this, &DesktopApp::showTeachingLog);
  connect(main_.get(), &MainWindow::inputHandled, this, [this](const QString& input) {
    // Each handled input is logged with the core's text number at that moment.
    if (log_) log_->record(input, sim_->logic.txtnr);
  });
}

// The converter has no owning parent or unique_ptr, so it is deleted here; after it has deleted
// itself on close, converter_ is null and the delete does nothing.
DesktopApp::~DesktopApp() { delete converter_.data(); }

// H is the help toggle also while the help or learn window has the focus.
void DesktopApp::addHelpKey(QWidget& window) {
  // Parenting the shortcut to the window ties its lifetime to that window.
  auto* help = new QShortcut(QKeySequence(Qt::Key_H), &window);
  connect(help, &QShortcut::activated, this, [this] {
    bridge_->call(TasterHelp_Click);
    // Focus goes back to the panel's display, so the following keys reach the panel.
    main_->activateWindow();
    main_->display().setFocus();
  });
}

HelpWindow& DesktopApp::helpWindow() {
  if (!help_) {
    help_ = std::make_unique<HelpWindow>(*bridge_, *main_);
    // A new window takes the current zoom and language here, because zoom and language updates
    // only reach windows that exist.
    help_->setZoom(main_->zoom());
    help_->setWindowIcon(main_->windowIcon());
    ApplyPanelTexts({nullptr, help_.get(), nullptr}, sim_->language != 0);
    addHelpKey(*help_);
    // One sync on creation shows the current core state without waiting for the next synced.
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
    learn_ = std::make_unique<LearnWindow>(*bridge_, &main_->display());
    learn_->setWindowIcon(main_->windowIcon());
    addHelpKey(*learn_);
    connect(learn_.get(), &LearnWindow::restarting, this,
            [this] { recorder_->record(QStringLiteral("restart")); });
  }
  return *learn_;
}

void DesktopApp::start(bool english, bool show) {
  main_->setWindowTitle(QString::fromStdString(MainWindowCaption(*sim_)));
  // Starting through the bridge syncs every view to the started state.
  bridge_->call([english](Simulator& sim) { StartSimulator(sim, english ? -1 : 0); });
  // Recording begins after the start, so a script replays from the started state.
  recorder_->begin();
  // This first converter gets the default file names; one made later in openConverter keeps
  // "Text1" and "Text2".
  converter_ = new ConverterWindow();
  converter_->setWindowIcon(main_->windowIcon());
  converter_->setFileNames(QString::fromLatin1(kDefaultProgramImage),
                           QString::fromLatin1(kDefaultSymbolFile));
  // Polishing first lets style and fonts take effect before setZoom and adjustSize compute the
  // size.
  main_->ensurePolished();
  main_->setZoom(startupZoom());
  main_->adjustSize();
  // With show false, everything is built and sized but no window appears.
  if (!show) return;
  ShowCentredOnScreen(*main_, [this] { main_->offerFittingZooms(true); });
  main_->display().setFocus();
}

// File > Restart: a fresh start in the current language; windows, zoom and
// the teaching log stay. A lesson being practised starts again with it.
void DesktopApp::restart() {
  // A lesson in practice restarts through the learn window, which records "restart" through its
  // restarting signal.
  if (learn_ && learn_->practising()) {
    learn_->startPractice();
  } else {
    recorder_->record(QStringLiteral("restart"));
    bridge_->call(RestartSimulator);
  }
  if (log_)
    log_->record(sim_->language != 0 ? QStringLiteral("Restart") : QStringLiteral("Neustart"),
                 sim_->logic.txtnr);
}

bool DesktopApp::saveLog(const QString& path, QString* error) {
  QFile file(path);
  // Failing to open, write or flush each report the file's error text, and only when a place for
  // it was given.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(recorder_->script().toUtf8()) < 0 || !file.flush()) {
    if (error) *error = file.errorString();
    return false;
  }
  return true;
}

bool DesktopApp::replayLog(const QString& path, bool stepwise, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return false;
  }
  if (!replay_->load(QString::fromUtf8(file.readAll()), error)) return false;
  // Stepwise loading plays nothing, and the caller takes the first step.
  if (!stepwise) replay_->play();
  return true;
}

void DesktopApp::stepLog() { replay_->step(); }

void DesktopApp::askAndSaveLog() {
  const bool en = sim_->language != 0;
  const QString path = QFileDialog::getSaveFileName(
      log_.get(), en ? QStringLiteral("Save teaching log") : QStringLiteral("Eingabeprotokoll speichern"),
      QStringLiteral("lesson.cli"), QStringLiteral("*.cli"));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  QString error;
  if (!saveLog(path, &error)) QMessageBox::warning(log_.get(), QCoreApplication::applicationName(), error);
}

// "Step" goes on with a loaded script; at its end, or for "Replay", a file is chosen.
void DesktopApp::askAndReplayLog(bool stepwise) {
  if (stepwise && !replay_->finished()) {
    stepLog();
    return;
  }
  const bool en = sim_->language != 0;
  const QString path = QFileDialog::getOpenFileName(
      log_.get(), en ? QStringLiteral("Replay teaching log") : QStringLiteral("Eingabeprotokoll abspielen"),
      QString(), QStringLiteral("*.cli"));
  if (path.isEmpty()) return;
  QString error;
  if (!replayLog(path, stepwise, &error)) {
    QMessageBox::warning(log_.get(), QCoreApplication::applicationName(), error);
    return;
  }
  // After loading for stepping, the first step is taken at once.
  if (stepwise) stepLog();
}

void DesktopApp::applyPanelTexts() {
  const bool english = sim_->language != 0;
  // Qt's own translations switch first, so standard dialogs follow the panel's language.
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
  // Each opening passes the current language and the main window.
  keyMap_->open(sim_->language != 0, *main_);
}

void DesktopApp::showTeachingLog(bool show) {
  if (!log_) {
    // Hiding a log that was never made must not create it.
    if (!show) return;
    log_ = std::make_unique<TeachingLog>();
    log_->setWindowIcon(main_->windowIcon());
    log_->setLanguage(sim_->language != 0);
    connect(log_.get(), &TeachingLog::closed, this,
            [this] { main_->viewMenu().teachingLog().setChecked(false); });
    connect(log_.get(), &TeachingLog::saveRequested, this, &DesktopApp::askAndSaveLog);
    connect(log_.get(), &TeachingLog::replayRequested, this, [this] { askAndReplayLog(false); });
    connect(log_.get(), &TeachingLog::stepRequested, this, [this] { askAndReplayLog(true); });
  }
  // Showing a visible log or hiding a hidden one does nothing.
  if (show == log_->isVisible()) return;
  if (!show) {
    log_->hide();
    return;
  }
  ShowBesideMainWindow(*log_, *main_, kTeachingLogPlace);
  // The log opens beside the panel without taking the keyboard from it.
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
    connect(projector_.get(), &ProjectorWindow::keyPressed, main_.get(), [this](const QString& key) {
      main_->displayKey(key);
      // Keys typed on the projector go to the main window's display, then focus returns to the
      // projector so typing can go on.
      projector_->activateWindow();
      projector_->setFocus();
    });
    connect(projector_.get(), &ProjectorWindow::leaveRequested, this, &DesktopApp::leaveProjector);
    // The full-screen view repaints after every core call.
    connect(bridge_.get(), &CoreBridge::synced, projector_.get(), [this] { projector_->update(); });
  }
  // On the screen the main window is on.
  if (QScreen* screen = main_->screen()) projector_->setGeometry(screen->geometry());
  projector_->showLeaveHint(sim_->language != 0);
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
  // A wrong or empty code opens nothing and creates no window.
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
  // Quitting the event loop ends the application once every window is hidden.
  QCoreApplication::quit();
}

}  // namespace di1::desktop
