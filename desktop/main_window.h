#pragma once
// The main window `ZeRazaF1`: the instrument's front below a menu bar. Every
// push button, knob button, key and option button hands its event to the
// core; after every push-button handler and every key the keyboard focus
// goes back to the display area (the option buttons leave it where it is).
// After each call into the core the display area repaints what the core
// changed and the status label shows the core's status text. The companion
// windows belong to the application: the window only asks for them.
//
// Before the panel's own menu items sits the File menu with Restart
// (Ctrl+R: back to a fresh start in the current language; the windows,
// zoom and teaching log stay). Beside them sits the View menu: zoom (the whole
// client area scaled by a whole number), projector view, teaching log,
// status label switch, copying and saving the display, and the key map.
// The mouse wheel and a drag on the knob turn the knob; Page Up and Page
// Down turn it ten steps.

#include <QAction>
#include <QElapsedTimer>
#include <QMainWindow>

#include "desktop/core_bridge.h"
#include "desktop/panel_layout.h"

namespace di1::desktop {

// A window manager's frame as typical, until the real one is known.
inline constexpr QSize kTypicalFrame{8, 36};

class FocusRing;
class KnobGestures;
class PanelZoom;
class ViewMenu;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(CoreBridge& bridge, QWidget* parent = nullptr);
  ~MainWindow() override;

  DisplayWidget& display() { return *controls_.display; }
  QLabel& statusLabel() { return *controls_.status; }
  QWidget& client() { return *client_; }
  ViewMenu& viewMenu() { return *view_; }
  const PanelControls& controls() const { return controls_; }

  int zoom() const;
  // Scales the client area (1..4) and keeps the window on the screen.
  void setZoom(int zoom);
  // The outer size of the window at `zoom`, with the compact panel or not
  // (its frame as far as known).
  QSize frameSizeAt(int zoom, bool compact = false) const;
  bool compact() const;
  // The largest zoom at which the window fits the available area of its screen.
  int largestFittingZoom() const;
  // Offers in the View menu only the zooms that fit; with `shrink` a zoom
  // that no longer fits (another screen, a frame larger than thought) gives
  // way to the largest that does.
  void offerFittingZooms(bool shrink);

  // The texts this window adds to the panel's (View menu, tooltips' keys,
  // accessible names), after the panel texts have been set.
  void setLanguage(bool english);

  // A panel key as the display area takes it (also from the projector view),
  // by its key name (desktop/key_map.h).
  void displayKey(const QString& key);

 signals:
  void pictureRequested();    // mnuDI1Rzeigen
  void infoRequested();       // mnuInfo
  void learnRequested();      // mnuLernen
  void converterRequested();  // double-click on the brand caption
  void restartRequested();    // File > Restart (Ctrl+R)
  void closing();             // the window is closing: the program ends
  void projectorRequested();
  void keyMapRequested();
  void zoomChanged(int zoom);  // the panel took another zoom (or turned compact)
  // An input as the teaching log names it, after the core has acted on it.
  void inputHandled(const QString& input);
  // The same input as a command of the runner's scripts ("key DN", "knob +1",
  // "hold UP 2150", "keyname Enter", "option 6"), for saving the log.
  void panelInput(const QString& command);
  // A zoom asked for that does not fit the screen (a tooltip says why).
  void zoomRefused(int zoom);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  void buildViewMenu();
  void buildFileMenu();
  void buildHelpMenu();
  void setMenuTexts(bool english);
  void wireControls();
  void pushButtonClicked(CoreHandler handler, const QString& input);
  void knobStep(int direction, bool tens);
  void showDisplayMenu(const QPoint& pos);
  void syncFromCore();
  void chooseZoom(int zoom);
  bool FitsWorkArea(QSize frame) const;
  bool english() const;

  CoreBridge& bridge_;
  QWidget* client_ = nullptr;
  PanelControls controls_;
  QPushButton* upButton_ = nullptr;
  QPushButton* downButton_ = nullptr;
  QObject* pressedButton_ = nullptr;  // UP or DN while the mouse holds it
  QElapsedTimer pressClock_;
  FocusRing* focusRing_ = nullptr;
  PanelZoom* zoom_ = nullptr;
  ViewMenu* view_ = nullptr;
  QAction* restart_ = nullptr;
  KnobGestures* knob_ = nullptr;
  QFont menuBarFont_;
  int menuBarHeight_ = 0;  // at 1x, known at the first zoom
};

// The teaching log's name of a panel input: "<DN>", "knob +1", ...
QString InputName(CoreHandler handler);

}  // namespace di1::desktop
