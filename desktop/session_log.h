#pragma once
// The teaching log as a runner script: SessionRecorder notes every input
// with its time from the last fresh start on (inputs, long presses, language
// switches, restarts, the lesson the learn window shows), so the saved file
// replays to the same screen in di1-cli; LogReplay plays such a file on the
// desktop, step by step or at the speed it was recorded.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/tutorial/input_recording.h"
#include "core/tutorial/panel_script.h"
#include "desktop/core_bridge.h"

namespace di1::desktop {

class SessionRecorder : public QObject {
  Q_OBJECT
 public:
  explicit SessionRecorder(CoreBridge& bridge, QObject* parent = nullptr);

  // A fresh start in the simulator's language: the recording begins anew.
  void begin();
  // A panel command, now or `msAgo` milliseconds ago (a hold began then).
  void record(const QString& command);
  // After every call into the core: a changed language or lesson.
  void noteState();

  // The runner script of everything since the recording began, up to now.
  QString script() const;

 private:
  qint64 nowMs() const { return clock_.isValid() ? clock_.elapsed() : 0; }
  CoreBridge& bridge_;
  InputRecording recording_;
  QElapsedTimer clock_;
};

class LogReplay : public QObject {
  Q_OBJECT
 public:
  explicit LogReplay(CoreBridge& bridge, QObject* parent = nullptr);

  // Reads a script; a line that is not a panel command gives "line N: ..."
  // in `error` and nothing to play.
  bool load(const QString& script, QString* error);
  bool finished() const { return next_ >= commands_.size(); }
  bool running() const { return playing_ || busy_; }

  // Step by step: runs the next input (the waits before it are left out:
  // the teacher's pause is the time that passes).
  void step();
  // At speed: every command, waits and holds as long as recorded.
  void play();
  void stop();

 signals:
  void progressed(int done, int total);
  void done();

 private:
  void runNext();
  std::vector<PanelCommand> commands_;
  size_t next_ = 0;
  bool playing_ = false;  // at speed
  bool busy_ = false;     // a wait or hold under way
  CoreBridge& bridge_;
};

}  // namespace di1::desktop
