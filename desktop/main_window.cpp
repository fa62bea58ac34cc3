/*
 * Builds the main window around the panel and sends every panel input through the CoreBridge. Push
 * buttons, keys on the display and knob gestures each call a core handler, give the keyboard focus
 * back to the display, and emit inputHandled and panelInput for the teaching log. The option
 * buttons call the core and log too, but leave the focus alone. Whenever the bridge emits synced,
 * syncFromCore refreshes the display, the option buttons and the status text. Zoom combines
 * PanelZoom with a menu bar that is scaled by hand, and the View menu offers only the zooms that
 * fit the window's screen.
 */
#include "desktop/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolTip>
#include <QUrl>

#include "core/package_info.h"
#include "core/panel/panel_input.h"
#include "core/panel/panel_inputs.h"
#include "core/panel/timer_actions.h"
#include "core/shell/startup.h"
#include "core/tutorial/input_recording.h"
#include "desktop/display_capture.h"
#include "desktop/focus_ring.h"
#include "desktop/fonts.h"
#include "desktop/key_bindings.h"
#include "desktop/knob_gestures.h"
#include "desktop/panel_zoom.h"
#include "desktop/twips.h"
#include "desktop/view_menu.h"
#include "desktop/window_placement.h"
#include "desktop/zoom_choice.h"

namespace di1::desktop {

// The push buttons by their caption ("<DN>", "<0/1>"), the knob by its step
// ("knob +1").
QString InputName(CoreHandler handler) {
  // Walks the panel's input table to the entry with this click handler. A knob entry (nonzero
  // knobStep) is named by its name, any other entry by its caption in angle brackets.
  for (const PanelInput& input : PanelInputs()) {
    if (input.click != handler) continue;
    return input.knobStep != 0 ? QStringLiteral("knob %1").arg(QString::fromUtf8(input.name))
                               : QStringLiteral("<%1>").arg(QString::fromUtf8(input.caption));
  }
  // A handler that no entry uses gives an empty name.
  return {};
}

namespace {
// The focus frame's width at 1x: two pixels, easy to see.
constexpr int kFocusRingPixels = 2;
}  // namespace

MainWindow::MainWindow(CoreBridge& bridge, QWidget* parent) : QMainWindow(parent), bridge_(bridge) {
  setObjectName("ZeRazaF1");
  setFont(PanelFont("MS Sans Serif", 8));
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setFixedSize(TwipsSize(kClientWidthTwips, kClientHeightTwips));
  setCentralWidget(client_);
  controls_ = BuildPanel(client_, bridge_.sim().display);
  focusRing_ = new FocusRing(*controls_.display, kFocusRingPixels);
  zoom_ = new PanelZoom(*client_);
  // buildViewMenu must come before buildFileMenu, which inserts File ahead of the View menu's
  // action. setMenuTexts looks every menu and action up by object name, so it runs after all four
  // builders.
  buildMenu();
  buildViewMenu();
  buildFileMenu();
  buildHelpMenu();
  setMenuTexts(false);
  wireControls();
  // With SetFixedSize the window always takes its layout's size hint: adjustSize in setZoom makes
  // it follow the scaled client and menu bar, and the user cannot drag it to another size.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  connect(&bridge_, &CoreBridge::synced, this, &MainWindow::syncFromCore);
}

// zoom_ is created with new and no parent, so the window deletes it itself.
MainWindow::~MainWindow() { delete zoom_; }

void MainWindow::buildMenu() {
  struct Item {
    const char* name;
    const char* caption;
  };
  // The object names are the keys the lambdas below use to find the actions, so renaming one here
  // means renaming it there too.
  constexpr Item kItems[] = {{"mnuDeutsch", "&Deutsch"},
                             {"mnuEnglisch", "&English"},
                             {"mnuDI1Rzeigen", "&DU1V zeigen"},
                             {"mnuInfo", "&Info"},
                             {"mnuLernen", "&Lernen"}};
  QMenuBar* bar = menuBar();
  for (const Item& item : kItems) {
    QAction* action = bar->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
  }
  // findChild searches this window for the named action. A misspelt name finds nothing, and then
  // no slot is connected.
  auto on = [this](const char* name, auto slot) {
    connect(findChild<QAction*>(name), &QAction::triggered, this, slot);
  };
  // The two language items switch the core's language and log the switch; the other three only ask
  // the application for a window.
  on("mnuDeutsch", [this] {
    bridge_.call(mnuDeutsch_Click);
    emit inputHandled(QStringLiteral("Deutsch"));
  });
  on("mnuEnglisch", [this] {
    bridge_.call(mnuEnglisch_Click);
    emit inputHandled(QStringLiteral("English"));
  });
  on("mnuDI1Rzeigen", [this] { emit pictureRequested(); });
  on("mnuInfo", [this] { emit infoRequested(); });
  on("mnuLernen", [this] { emit learnRequested(); });
}

// The menus a desktop program has, after the panel's own items. Their texts
// by object name, set for the panel language by `setLanguage`.
namespace {

struct MenuText {
  const char* name;
  const char* german;
  const char* english;
};

// A name that belongs to a menu gets its title set, any other name is an action that gets its text
// (see setMenuTexts).
constexpr MenuText kMenuTexts[] = {
    {"mnuDatei", "Datei", "File"},       {"mnuNeustart", "&Neustart", "&Restart"},
    {"mnuQuit", "Beenden", "Quit"},      {"mnuHilfe", "Hilfe", "Help"},
    {"mnuManual", "Handbuch", "Manual"}, {"mnuAbout", "Über den DI1-Simulator", "About the DI1 Simulator"},
};

// The installed README (share/doc beside the program's bin folder), else
// the one of the source tree the build folder lies in.
QString ManualPath() {
  // The path is taken relative to the program's folder, so it does not depend on the working
  // directory. The fallback path is returned without checking that it exists.
  const QString program = QCoreApplication::applicationDirPath();
  const QString installed = program + QStringLiteral("/../share/doc/" DI1_DOC_NAME "/README.md");
  return QFileInfo::exists(installed) ? installed : program + QStringLiteral("/../README.md");
}

}  // namespace

// The File menu: a fresh start, saving and copying the display, quitting.
void MainWindow::buildFileMenu() {
  auto* file = new QMenu(menuBar());
  file->setObjectName(QStringLiteral("mnuDatei"));
  // Both the menu and its menu action carry the name: setMenuTexts finds the QMenu among the menu
  // bar's children and sets its title.
  file->menuAction()->setObjectName(QStringLiteral("mnuDatei"));
  menuBar()->insertMenu(view_->menu().menuAction(), file);  // before the View menu
  // Created with an empty text; setMenuTexts fills it in through its object name.
  restart_ = file->addAction(QString());
  restart_->setObjectName(QStringLiteral("mnuNeustart"));
  restart_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  addAction(restart_);  // the shortcut works while the display has the focus
  connect(restart_, &QAction::triggered, this, &MainWindow::restartRequested);
  file->addSeparator();
  file->addAction(&view_->saveDisplay());
  file->addAction(&view_->copyDisplay());
  file->addSeparator();
  // close() goes through closeEvent, which emits closing first.
  QAction* quit = file->addAction(QString(), this, &QWidget::close);
  quit->setObjectName(QStringLiteral("mnuQuit"));
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  addAction(quit);
}

// The Help menu: the key map, the manual and the version.
void MainWindow::buildHelpMenu() {
  QMenu* help = menuBar()->addMenu(QString());
  help->setObjectName(QStringLiteral("mnuHilfe"));
  help->menuAction()->setObjectName(QStringLiteral("mnuHilfe"));
  help->addAction(&view_->keyMap());
  QAction* manual =
      help->addAction(QString(), this, [] { QDesktopServices::openUrl(QUrl::fromLocalFile(ManualPath())); });
  manual->setObjectName(QStringLiteral("mnuManual"));
  help->addSeparator();
  // The language is read each time the box opens, so the box follows the panel's language at that
  // moment.
  QAction* about = help->addAction(QString(), this, [this] {
    QMessageBox::about(
        this, windowTitle(),
        (english() ? QStringLiteral("DI1 Simulator, version %1\n\nA simulator of the front panel of the "
                                    "DI1 glider flight computer.")
                   : QStringLiteral("DI1-Simulator, Version %1\n\nEin Simulator der Bedienfront des "
                                    "Segelflugrechners DI1."))
            .arg(QString::fromLatin1(kPackageVersion)));
  });
  about->setObjectName(QStringLiteral("mnuAbout"));
}

void MainWindow::buildViewMenu() {
  // ViewMenu puts its own menu into the bar. The window then ties the menu's actions to its
  // signals and to copying and saving the display.
  view_ = new ViewMenu(*menuBar(), *this);
  connect(view_, &ViewMenu::zoomChosen, this, &MainWindow::chooseZoom);
  // The status label is shown or hidden straight from the check item's state.
  connect(&view_->statusLabel(), &QAction::toggled, controls_.status, &QWidget::setVisible);
  connect(&view_->projector(), &QAction::triggered, this, &MainWindow::projectorRequested);
  connect(&view_->keyMap(), &QAction::triggered, this, &MainWindow::keyMapRequested);
  connect(&view_->copyDisplay(), &QAction::triggered, this,
          [this] { CopyDisplayToClipboard(bridge_.sim()); });
  connect(&view_->saveDisplay(), &QAction::triggered, this,
          [this] { AskAndSaveDisplay(this, bridge_.sim().display, zoom(), english()); });
}

int MainWindow::zoom() const { return zoom_->zoom(); }

bool MainWindow::compact() const { return zoom_->compact(); }

void MainWindow::setZoom(int zoom) {
  // Example: at zoom 3, if the full panel overflows the work area but the compact one fits,
  // compact is true. At zoom 1 the panel is never compact.
  zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
  // The compact panel where only it fits the screen.
  const bool compact =
      zoom > 1 && !FitsWorkArea(frameSizeAt(zoom, false)) && FitsWorkArea(frameSizeAt(zoom, true));
  // Requiring menuBarHeight_ > 0 makes the first call always run through, even at the same zoom,
  // so the menu bar gets measured.
  const bool unchanged = zoom == zoom_->zoom() && compact == zoom_->compact() && menuBarHeight_ > 0;
  zoom_->apply(zoom, compact);
  // The focus ring's width is refreshed even when nothing else changed; it is kFocusRingPixels
  // times PanelScale for the zoom and the device pixel ratio, rounded.
  focusRing_->follow(qRound(kFocusRingPixels * PanelScale(zoom, devicePixelRatioF())));
  if (unchanged) return;
  // The menu bar grows with the panel, so the window is exactly zoom times
  // its 1x size.
  QMenuBar* bar = menuBar();
  // The 1x font and height are taken once, before any scaling, so every later zoom scales from 1x
  // and never from a bar that is already scaled.
  if (menuBarHeight_ == 0) {
    menuBarFont_ = bar->font();
    menuBarHeight_ = bar->sizeHint().height();
  }
  QFont font = menuBarFont_;
  // A font sized in pixels reports pointSizeF -1 and keeps its size; the height is still fixed.
  // Example: a 22-pixel bar at zoom 3 becomes 66.
  if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * zoom);
  bar->setFont(font);
  bar->setFixedHeight(menuBarHeight_ * zoom);
  view_->showZoom(zoom);
  setProperty(kPanelZoomProperty, zoom);
  adjustSize();
  // The window is moved back onto the screen only while shown.
  if (isVisible()) KeepOnScreen(*this);
  emit zoomChanged(zoom);
}

// A zoom from the View menu or its keys: one that does not fit says why.
void MainWindow::chooseZoom(int zoom) {
  const int largest = largestFittingZoom();
  // Example: with the largest fitting zoom at 2, asking for 3 shows the tooltip at the display's
  // centre, emits zoomRefused(3) and keeps the zoom. Only an accepted zoom is remembered.
  if (zoom > largest) {
    const QSize area = WorkArea(*this).size();
    QToolTip::showText(mapToGlobal(controls_.display->geometry().center()),
                       ZoomTooLargeText(zoom, largest, area, english()), this);
    emit zoomRefused(zoom);
    return;
  }
  setZoom(zoom);
  RememberZoom(zoom);
}

// Until the window manager has framed the window, a typical frame.
QSize MainWindow::frameSizeAt(int zoom, bool compact) const {
  // The frame is the outer geometry minus the inner one. Before the window is shown or framed,
  // kTypicalFrame (8 by 36) is used instead.
  QSize frame = frameGeometry().size() - geometry().size();
  if (!isVisible() || frame.isEmpty()) frame = kTypicalFrame;
  const int bar = menuBarHeight_ > 0 ? menuBarHeight_ : menuBar()->sizeHint().height();
  // The menu bar's 1x height is multiplied by the zoom, as setZoom will size it. Example at zoom
  // 2: the client at 2x, plus twice the bar, plus the frame.
  return zoom_->clientSizeAt(zoom, compact) + QSize(0, bar * zoom) + frame;
}

bool MainWindow::FitsWorkArea(QSize frame) const {
  const QSize area = WorkArea(*this).size();
  return frame.width() <= area.width() && frame.height() <= area.height();
}

int MainWindow::largestFittingZoom() const {
  // Counts down from kMaxZoom and takes the first zoom at which either the full or the compact
  // panel fits.
  for (int z = kMaxZoom; z > kMinZoom; --z)
    if (FitsWorkArea(frameSizeAt(z, false)) || FitsWorkArea(frameSizeAt(z, true))) return z;
  // kMinZoom itself is never tested, so a screen too small even for 1x still gets 1x.
  return kMinZoom;
}

void MainWindow::offerFittingZooms(bool shrink) {
  const int largest = largestFittingZoom();
  view_->offerZooms(largest);
  // Without shrink only the menu's offers change and the window keeps its zoom.
  if (shrink && zoom() > largest)
    setZoom(largest);
  else if (shrink)
    setZoom(zoom());  // compact or not, as the screen needs
}

bool MainWindow::event(QEvent* event) {
  // The base class handles the event first, so position and screen are already up to date when the
  // fitting zooms are worked out.
  const bool handled = QMainWindow::event(event);
  // Moved (also when the window manager has framed it) or onto another screen.
  if (event->type() == QEvent::Move) offerFittingZooms(false);
  if (event->type() == QEvent::ScreenChangeInternal) offerFittingZooms(true);
  return handled;
}

void MainWindow::wireControls() {
  // Each push button reaches the core through pushButtonClicked. UP and DN are recognised by their
  // handlers and kept for the long press.
  for (const PanelButton& b : controls_.buttons) {
    const CoreHandler handler = b.click;
    connect(b.button, &QPushButton::clicked, this,
            [this, handler] { pushButtonClicked(handler, InputName(handler)); });
    if (b.click == TasterUp_Click) upButton_ = b.button;
    if (b.click == TasterDn_Click) downButton_ = b.button;
  }
  // The long press starts on the mouse press itself, before any click.
  upButton_->installEventFilter(this);
  downButton_->installEventFilter(this);
  // The brand caption is filtered only for its double-click.
  controls_.brand->installEventFilter(this);

  // Option buttons call the core and log their own text. Unlike push buttons, they do not move the
  // focus.
  for (const PanelOption& o : controls_.options) {
    const CoreHandler handler = o.click;
    QRadioButton* button = o.button;
    connect(button, &QRadioButton::clicked, this, [this, handler, button] {
      bridge_.call(handler);
      emit inputHandled(button->text());
      emit panelInput(QString::fromStdString(CommandOfHandler(handler)));
    });
  }

  connect(controls_.display, &DisplayWidget::keyPressed, this, &MainWindow::displayKey);
  connect(controls_.display, &DisplayWidget::focusChanged, focusRing_, &QWidget::setVisible);
  controls_.display->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(controls_.display, &QWidget::customContextMenuRequested, this, &MainWindow::showDisplayMenu);

  // The knob circle is found by its object name among the client area's children.
  auto* knobCircle = client_->findChild<QWidget*>(QStringLiteral("Shape2"));
  knob_ = new KnobGestures(*knobCircle, *controls_.display);
  connect(knob_, &KnobGestures::stepped, this, &MainWindow::knobStep);
}

void MainWindow::displayKey(const QString& key) {
  const std::string name = key.toStdString();
  const PanelInput* input = nullptr;
  // PanelKeyDown runs inside the bridge call and hands back the input it acted on, or null; only a
  // non-null input is logged.
  bridge_.call([&name, &input](Simulator& sim) { input = PanelKeyDown(sim, name); });
  controls_.display->setFocus();
  if (input) {
    emit inputHandled(InputName(input->click));
    emit panelInput(QStringLiteral("keyname %1").arg(key));
  }
}

void MainWindow::knobStep(int direction, bool tens) {
  // The step is ±1, or ±10 with tens; only the sign of direction counts. Example: direction -3
  // with tens gives -10.
  const CoreHandler handler = FindKnobInput((direction > 0 ? 1 : -1) * (tens ? 10 : 1))->click;
  pushButtonClicked(handler, InputName(handler));
}

void MainWindow::pushButtonClicked(CoreHandler handler, const QString& input) {
  // A click of UP or DN that ends a mouse press is a press held that long:
  // the log keeps it as a hold, so a long press replays as one.
  const bool held = pressedButton_ && ((handler == TasterUp_Click && pressedButton_ == upButton_) ||
                                       (handler == TasterDn_Click && pressedButton_ == downButton_));
  // Example: UP held 2300 ms logs the input name followed by "2.3 s", and "hold UP 2300".
  const qint64 heldMs = held ? pressClock_.elapsed() : 0;
  // Cleared before the core call, so a later click that did not start with a mouse press is never
  // counted as a hold.
  pressedButton_ = nullptr;
  bridge_.call(handler);
  controls_.display->setFocus();
  if (held) {
    const QString button = handler == TasterUp_Click ? QStringLiteral("UP") : QStringLiteral("DN");
    emit inputHandled(QStringLiteral("%1 %2 s").arg(input).arg(heldMs / 1000.0, 0, 'f', 1));
    emit panelInput(QStringLiteral("hold %1 %2").arg(button).arg(heldMs));
    return;
  }
  emit inputHandled(input);
  emit panelInput(QString::fromStdString(CommandOfHandler(handler)));
}

// Offers saving at 1x always, and at the current zoom only above 1x. exec blocks until the menu
// closes, and the stack menu is destroyed on return.
void MainWindow::showDisplayMenu(const QPoint& pos) {
  QMenu menu(this);
  menu.addAction(&view_->copyDisplay());
  const bool en = english();
  menu.addAction(en ? QStringLiteral("Save display as PNG (1x) ...")
                    : QStringLiteral("Anzeige als PNG speichern (1x) ..."),
                 this, [this, en] { AskAndSaveDisplay(this, bridge_.sim().display, 1, en); });
  if (zoom() > 1) {
    const int z = zoom();
    menu.addAction((en ? QStringLiteral("Save display as PNG (%1x) ...")
                       : QStringLiteral("Anzeige als PNG speichern (%1x) ..."))
                       .arg(z),
                   this, [this, en, z] { AskAndSaveDisplay(this, bridge_.sim().display, z, en); });
  }
  menu.exec(controls_.display->mapToGlobal(pos));
}

// Any nonzero core language counts as English.
bool MainWindow::english() const { return bridge_.sim().language != 0; }

void MainWindow::setMenuTexts(bool english) {
  for (const MenuText& t : kMenuTexts) {
    const QString text = QString::fromUtf8(english ? t.english : t.german);
    // Menus are searched among the menu bar's children, actions in the whole window; a name that
    // matches neither is skipped.
    if (auto* menu = menuBar()->findChild<QMenu*>(QLatin1String(t.name)))
      menu->setTitle(text);
    else if (auto* action = findChild<QAction*>(QLatin1String(t.name)))
      action->setText(text);
  }
}

void MainWindow::setLanguage(bool english) {
  view_->setLanguage(english);
  setMenuTexts(english);
  for (const PanelButton& b : controls_.buttons) {
    const char* name = nullptr;
    // objectName keeps the bytes that name points to and lives until the end of the iteration.
    const QByteArray objectName = b.button->objectName().toLatin1();
    name = objectName.constData();
    // The panel texts set the tooltip just before: it names the control.
    QString text = b.button->toolTip();
    // Everything from the first " (" onwards is dropped, so a tooltip that already lists keys,
    // e.g. "X (F5)", becomes "X" before ToolTipWithKeys adds the keys again. Text that starts with
    // " (" is kept whole.
    const int keys = text.indexOf(QStringLiteral(" ("));
    if (keys > 0) text.truncate(keys);
    b.button->setAccessibleName(text);
    b.button->setToolTip(ToolTipWithKeys(text, name, english));
  }
  controls_.display->setAccessibleName(english ? QStringLiteral("Instrument display")
                                               : QStringLiteral("Instrumentenanzeige"));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only the mouse press is watched here. Passing it on lets the button still emit clicked later,
  // and pushButtonClicked then reads that click as a hold.
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == upButton_) bridge_.call(TasterUp_MouseDown);
    if (watched == downButton_) bridge_.call(TasterDn_MouseDown);
    if (watched == upButton_ || watched == downButton_) {
      pressedButton_ = watched;
      pressClock_.start();
    }
  }
  if (watched == controls_.brand && event->type() == QEvent::MouseButtonDblClick) {
    emit converterRequested();
    // Returning true consumes the double-click, so the caption itself never receives it.
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::syncFromCore() {
  controls_.display->syncFromCore();
  // The option buttons show the flight situation (a restart resets it).
  const LogicState& logic = bridge_.sim().logic;
  for (const PanelOption& o : controls_.options) {
    // Only a button that should be on gets checked; none is unchecked here. setChecked does not
    // emit clicked, so the core is not called again.
    const bool on = (o.click == Option3_Click && logic.varioMode == 0) ||
                    (o.click == Option4_Click && logic.varioMode != 0) ||
                    (o.click == Option5_Click && logic.straightFlight == 0) ||
                    (o.click == Option6_Click && logic.straightFlight != 0);
    if (on && !o.button->isChecked()) o.button->setChecked(true);
  }
  const QString status = QString::fromStdString(bridge_.sim().cursor.statusText);
  controls_.status->showText(status);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // closing is emitted first, and the close is always accepted.
  emit closing();
  event->accept();
}

}  // namespace di1::desktop
