#include "desktop/learn_window.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "desktop/lesson_book.h"
#include "desktop/twips.h"
#include "desktop/window_placement.h"

namespace di1::desktop {

namespace {

constexpr int kClientWidth = 4215;
constexpr int kClientHeight = 7905;
constexpr int kOffsetRightOfMainWindow = 6150;

QFont StepButtonFont() {
  QFont font(QStringLiteral("Courier New"), 12, QFont::Bold);
  font.setStyleHint(QFont::TypeWriter);  // the nearest fixed-pitch font if missing
  return font;
}

QLabel* WhiteLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

LearnWindow::LearnWindow(Simulator& sim, QWidget* focusTarget, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      sim_(sim),
      focusTarget_(focusTarget) {
  setObjectName(QStringLiteral("KvLernF1"));
  setWindowTitle(QStringLiteral("Lernen"));
  setFixedSize(TwipsSize(kClientWidth, kClientHeight));

  command1_ = new QPushButton(QStringLiteral("-"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setFont(StepButtonFont());
  command1_->setGeometry(TwipsRect(240, 240, 375, 270));

  label1_ = WhiteLabel(this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setAlignment(Qt::AlignCenter);
  label1_->setGeometry(TwipsRect(240, 480, 375, 255));

  command2_ = new QPushButton(QStringLiteral("+"), this);
  command2_->setObjectName(QStringLiteral("Command2"));
  command2_->setFont(StepButtonFont());
  command2_->setGeometry(TwipsRect(240, 720, 375, 270));

  label2_ = WhiteLabel(this);
  label2_->setObjectName(QStringLiteral("Label2"));
  label2_->setGeometry(TwipsRect(720, 480, 3255, 255));

  text1_ = new QPlainTextEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text1_->setGeometry(TwipsRect(240, 1200, 3735, 6495));

  connect(command1_, &QPushButton::clicked, this, &LearnWindow::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &LearnWindow::Command2_Click);
}

void LearnWindow::openFromMenu(QWidget* mainWindow) {
  sim_.logic.lessonNo = kTopicList;
  ShowLesson();
  show();
  if (mainWindow) PlaceRightOfMainWindow(*this, *mainWindow, kOffsetRightOfMainWindow);
  GiveFocusToDisplay();
}

void LearnWindow::Command1_Click() {
  sim_.logic.lessonNo = PreviousLesson(sim_.logic.lessonNo);
  ShowLesson();
}

void LearnWindow::Command2_Click() {
  sim_.logic.lessonNo = NextLesson(sim_.logic.lessonNo, lastLesson_);
  ShowLesson();
}

void LearnWindow::ShowLesson() {
  lastLesson_ = kLastLesson;
  // Only these buttons set the number; anything else is taken into range.
  sim_.logic.lessonNo = ValidLesson(sim_.logic.lessonNo);
  const Lesson lesson = LoadLesson(sim_.logic.lessonNo, sim_.language != 0);
  label1_->setText(QString::fromStdString(LessonNumberText(sim_.logic.lessonNo)));
  label2_->setText(lesson.title);
  text1_->setPlainText(lesson.text);
  GiveFocusToDisplay();
}

void LearnWindow::GiveFocusToDisplay() {
  if (!focusTarget_) return;
  // The display area sits in another top-level window: that window must
  // become active, or the keys would still go to this one.
  focusTarget_->activateWindow();
  focusTarget_->setFocus(Qt::OtherFocusReason);
}

}  // namespace di1::desktop
