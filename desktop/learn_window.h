#pragma once
// The learn window: a topic list and eleven lessons in German and English,
// read beside the panel while the pilot follows their steps on it.
//
// The window only shows text. Its one link to the simulation is the lesson
// number (sim.logic.lessonNo), which the logic pass reads: lesson 7 puts the
// simulated glider at the take-off site's altitude. The language is read
// only when a lesson is built ("+", "-", the menu item), so after a language
// switch the lesson on show stays in the old language until then.
//
// "Üben" / "Practise" turns the reader into a coach for the lesson on show:
// the simulator restarts, the window shows the step to do next, ticks it off
// when the panel shows it done (checked after every call into the core),
// says how to get back when the student strays onto another page, and says
// when the lesson is complete. "+", "-" or the menu item end practising.
//
// A double-click on a line of the topic list opens that lesson. The window
// opens at its designed size and may be made larger: the text area grows
// with it, and a title too long for its label is set in a smaller font
// rather than cut off.

#include <QWidget>

#include "core/tutorial/step_check.h"
#include "desktop/core_bridge.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace di1::desktop {

class LearnWindow : public QWidget {
  Q_OBJECT
 public:
  // `focusTarget` is the main window's display area: the keyboard focus goes
  // back there after every button of this window. The window is a top-level
  // window of its own even when `parent` is given.
  LearnWindow(CoreBridge& bridge, QWidget* focusTarget, QWidget* parent = nullptr);

  // The menu item: shows the topic list, places the window just right of
  // `mainWindow` (6150 twips from its left edge, level with its top) and shows it.
  void openFromMenu(QWidget* mainWindow);

  // The topic list's line `line` (0-based): opens its lesson.
  void openTopicLine(int line);

  // "Üben": restarts the simulator and practises the lesson on show (the
  // topic list has nothing to practise).
  void startPractice();
  bool practising() const { return practising_; }
  const PracticeSession& practice() const { return practice_; }
  // The practise panel's text as shown (plain, for tests and screen readers).
  QString practiceText() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void restarting();  // practising begins with a restart of the simulator

 private:
  void Command1_Click();  // "-": previous lesson, not below the topic list
  void Command2_Click();  // "+": next lesson, not beyond the last one
  void ShowLesson();      // the dispatcher: builds and shows the current lesson
  void setLesson(int lessonNo);
  int lessonNo() const;
  void stopPractice();
  void followPractice();  // after every call into the core
  void showPractice();
  void placeTextAndPractice();
  void GiveFocusToDisplay();
  void fitTitle();

  CoreBridge& bridge_;
  QWidget* focusTarget_;
  int lastLesson_ = 0;  // set to the last lesson number by every dispatch
  QPushButton* command1_;
  QLabel* label1_;
  QPushButton* command2_;
  QLabel* label2_;
  QPlainTextEdit* text1_;
  QPushButton* practise_;
  QLabel* practiceView_;
  bool practising_ = false;
  PracticeSession practice_;
};

}  // namespace di1::desktop
