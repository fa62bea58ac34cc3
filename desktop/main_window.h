#pragma once
// The main window `ZeRazaF1`: the instrument's front below a menu bar. Every
// push button, knob button, key and option button hands its event to the
// core; after every push-button handler and every key the keyboard focus
// goes back to the display area (the option buttons leave it where it is).
// After each call into the core the display area repaints what the core
// changed and the status label shows the core's status text. The companion
// windows belong to the application: the window only asks for them.

#include <QAction>
#include <QMainWindow>

#include "desktop/core_bridge.h"
#include "desktop/panel_layout.h"

namespace di1::desktop {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(CoreBridge& bridge, QWidget* parent = nullptr);

  DisplayWidget& display() { return *controls_.display; }
  QLabel& statusLabel() { return *controls_.status; }
  QWidget& client() { return *client_; }

 signals:
  void pictureRequested();    // mnuDI1Rzeigen
  void infoRequested();       // mnuInfo
  void learnRequested();      // mnuLernen
  void converterRequested();  // double-click on the brand caption
  void closing();             // the window is closing: the program ends

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  void wireControls();
  void pushButtonClicked(CoreHandler handler);
  void syncFromCore();

  CoreBridge& bridge_;
  QWidget* client_ = nullptr;
  PanelControls controls_;
  QPushButton* upButton_ = nullptr;
  QPushButton* downButton_ = nullptr;
};

}  // namespace di1::desktop
