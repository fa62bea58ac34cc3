#pragma once
// The desktop program as one object: the simulator, the bridge every window
// calls the core through, the timers, the main window and the companion
// windows. `start` runs the start-up in its order; the menu items and the
// brand caption's double-click open the companion windows; closing the main
// window closes every other window and ends the program.

#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "core/simulator.h"
#include "desktop/converter_window.h"
#include "desktop/core_bridge.h"
#include "desktop/help_window.h"
#include "desktop/info_window.h"
#include "desktop/key_map_window.h"
#include "desktop/learn_window.h"
#include "desktop/main_window.h"
#include "desktop/picture_window.h"
#include "desktop/projector_window.h"
#include "desktop/session_log.h"
#include "desktop/teaching_log.h"
#include "desktop/timer_bridge.h"

namespace di1::desktop {

class DesktopApp : public QObject {
  Q_OBJECT
 public:
  // `host` carries the fatal and warning messages; the application adds the
  // panel texts. The windows are created hidden.
  explicit DesktopApp(Host host);
  ~DesktopApp() override;

  // Start-up: caption, the core's start (a missing data file ends the
  // program here, before any window is visible), the converter preset,
  // the main window centred and shown. The "Start" action follows 1000 ms later.
  // `english` starts with the English panel: the same start as a German one.
  // `show` false: everything made and laid out, nothing shown (--grab).
  void start(bool english = false, bool show = true);

  // The zoom for this run only (the --zoom option), set before `start`.
  void setZoomForThisRun(std::optional<int> zoom) { zoomForThisRun_ = zoom; }

  // The View menu's windows, made on first use (null before).
  KeyMapWindow* keyMapWindow() { return keyMap_.get(); }
  TeachingLog* teachingLog() { return log_.get(); }
  ProjectorWindow* projectorWindow() { return projector_.get(); }
  void openKeyMap();
  void showTeachingLog(bool show);
  // F11: into the projector view or back to the panel.
  void toggleProjector();

  Simulator& sim() { return *sim_; }
  CoreBridge& bridge() { return *bridge_; }
  TimerBridge& timers() { return *timers_; }
  MainWindow& mainWindow() { return *main_; }
  // Made on first use: a start-up does not pay for windows it may never show.
  // The help window is made when the help key first opens it; its text comes
  // from the core when it is made.
  HelpWindow& helpWindow();
  PictureWindow& pictureWindow();
  InfoWindow& infoWindow();
  LearnWindow& learnWindow();
  // The converter window, or null after its close box discarded it.
  ConverterWindow* converterWindow() { return converter_; }

  // The brand caption's double-click: asks for the access code and opens the converter.
  void requestConverter();
  // Opens the converter (centred, modal) if `typed` is the access code.
  bool openConverter(const QString& typed);

  // The session since the last fresh start as a runner script, saved to
  // `path`; false with a message when the file cannot be written.
  bool saveLog(const QString& path, QString* error);
  // Loads a saved script and plays it at speed, or (stepwise) one input per
  // call of stepLog; false with the reason when the file is not a script.
  bool replayLog(const QString& path, bool stepwise, QString* error);
  void stepLog();
  SessionRecorder& recorder() { return *recorder_; }
  LogReplay& replay() { return *replay_; }

  // File > Restart: a fresh start in the current language (a lesson being
  // practised starts again); windows, zoom and the teaching log stay.
  void restart();

 private:
  void applyPanelTexts();
  void closeEverything();
  int startupZoom() const;
  void leaveProjector();
  void addHelpKey(QWidget& window);
  void askAndSaveLog();
  void askAndReplayLog(bool stepwise);

  std::unique_ptr<Simulator> sim_;
  std::unique_ptr<CoreBridge> bridge_;
  std::unique_ptr<TimerBridge> timers_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<HelpWindow> help_;
  std::unique_ptr<PictureWindow> picture_;
  std::unique_ptr<InfoWindow> info_;
  std::unique_ptr<LearnWindow> learn_;
  QPointer<ConverterWindow> converter_;
  std::unique_ptr<KeyMapWindow> keyMap_;
  std::unique_ptr<TeachingLog> log_;
  std::unique_ptr<SessionRecorder> recorder_;
  std::unique_ptr<LogReplay> replay_;
  std::unique_ptr<ProjectorWindow> projector_;
  std::optional<int> zoomForThisRun_;
};

}  // namespace di1::desktop
