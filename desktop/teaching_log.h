#pragma once
// The teaching log: for a class watching the panel, every input as it
// happens ("<DN>", "knob +1", "<E>", an option button's caption) with the
// page it led to. It keeps recording while hidden, can be cleared, and
// copies its lines as plain text. "Save" writes the session since the last
// fresh start as a runner script (SessionRecorder); "Replay" plays such a
// file at its recorded speed and "Step" one input per click.

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace di1::desktop {

class TeachingLog : public QWidget {
  Q_OBJECT
 public:
  TeachingLog();

  void record(const QString& input, int page);
  void clear();
  void copyToClipboard() const;
  void setLanguage(bool english);

  const QStringList& lines() const { return lines_; }
  QString text() const { return lines_.join(QLatin1Char('\n')) + (lines_.isEmpty() ? "" : "\n"); }

 signals:
  void closed();
  void saveRequested();
  void replayRequested();
  void stepRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QStringList lines_;
  bool english_ = false;
  QPlainTextEdit* view_;
  QPushButton* clear_;
  QPushButton* copy_;
  QPushButton* save_;
  QPushButton* replay_;
  QPushButton* step_;
};

}  // namespace di1::desktop
