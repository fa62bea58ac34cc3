/*
 * SessionRecorder stamps each input with the milliseconds since begin restarted its clock and
 * hands it to the core's InputRecording, which writes the runner script. LogReplay parses such a
 * script into PanelCommands and runs them one at a time through the CoreBridge. Waits and holds
 * run on single-shot timers and set busy_, so step and play do nothing until the timer's
 * continuation has run. At speed, each continuation calls runNext again.
 */
#include "desktop/session_log.h"

#include <QTimer>

#include "core/logic/lesson.h"
#include "core/panel/panel_input.h"

namespace di1::desktop {

SessionRecorder::SessionRecorder(CoreBridge& bridge, QObject* parent) : QObject(parent), bridge_(bridge) {}

void SessionRecorder::begin() {
  BeginRecording(recording_, bridge_.sim().language);
  clock_.start();
}

void SessionRecorder::record(const QString& command) {
  if (command.isEmpty()) return;
  // nowMs gives 0 before begin has started the clock.
  qint64 at = nowMs();
  // A hold is noted when it ends; it began its time earlier.
  if (command.startsWith(QStringLiteral("hold "))) at -= command.section(QLatin1Char(' '), 2).toLongLong();
  // For a hold command whose third word is 800, noted at 5000 ms, the input is stamped 4200; a
  // result below 0 is stamped 0.
  RecordInput(recording_, std::max<qint64>(at, 0), command.toStdString());
}

void SessionRecorder::noteState() {
  const Simulator& sim = bridge_.sim();
  RecordLanguageAndLesson(recording_, nowMs(), sim.language, sim.logic.lessonNo);
}

QString SessionRecorder::script() const {
  return QString::fromStdString(RecordingScript(recording_, nowMs()));
}

LogReplay::LogReplay(CoreBridge& bridge, QObject* parent) : QObject(parent), bridge_(bridge) {}

bool LogReplay::load(const QString& script, QString* error) {
  // Playing stops and the list empties first, so a failed load leaves nothing to play.
  stop();
  commands_.clear();
  next_ = 0;
  const QStringList lines = script.split(QLatin1Char('\n'));
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    // Everything from '#' on is a comment and is dropped before parsing.
    const qsizetype hash = line.indexOf(QLatin1Char('#'));
    if (hash >= 0) line.truncate(hash);
    if (line.trimmed().isEmpty()) continue;
    std::string why;
    const std::optional<PanelCommand> command = ParsePanelCommand(line.trimmed().toStdString(), &why);
    if (!command) {
      commands_.clear();
      // Lines count from 1 and include blank and comment-only lines, so N is the line in the file.
      if (error) *error = QStringLiteral("line %1: %2").arg(i + 1).arg(QString::fromStdString(why));
      return false;
    }
    commands_.push_back(*command);
  }
  return true;
}

void LogReplay::step() {
  if (busy_ || playing_) return;
  while (!finished() && commands_[next_].kind == PanelCommand::Kind::Wait) ++next_;
  runNext();
}

void LogReplay::play() {
  if (busy_ || playing_) return;
  playing_ = true;
  runNext();
}

void LogReplay::stop() { playing_ = false; }

// Runs one command; at speed the next follows when its time has come.
void LogReplay::runNext() {
  if (finished()) {
    playing_ = false;
    emit done();
    return;
  }
  // next_ advances before the command runs, so progressed reports it as already done.
  const PanelCommand c = commands_[next_++];
  const auto goOn = [this] {
    busy_ = false;
    emit progressed(static_cast<int>(next_), static_cast<int>(commands_.size()));
    // In step mode the chain ends here after one command, with done emitted if it was the last.
    if (playing_)
      runNext();
    else if (finished())
      emit done();
  };
  switch (c.kind) {
    case PanelCommand::Kind::Call:
      bridge_.call(c.call);
      break;
    case PanelCommand::Kind::KeyCode:
      bridge_.call([code = static_cast<int>(c.number)](Simulator& sim) { Picture1_KeyDown(sim, code); });
      break;
    case PanelCommand::Kind::Lesson:
      bridge_.call([n = static_cast<int>(c.number)](Simulator& sim) { SetLesson(sim, n); });
      break;
    case PanelCommand::Kind::Wait:
      busy_ = true;
      QTimer::singleShot(static_cast<int>(c.number), this, goOn);
      return;
    case PanelCommand::Kind::Hold:
      busy_ = true;
      bridge_.call(c.call);
      // The release is sent only after the held time; the continuation then runs as for any other
      // command.
      QTimer::singleShot(static_cast<int>(c.number), this, [this, c, goOn] {
        bridge_.call(c.release);
        goOn();
      });
      return;
  }
  goOn();
}

}  // namespace di1::desktop
