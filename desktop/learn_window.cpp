#include "desktop/learn_window.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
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
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      sim_(sim),
      focusTarget_(focusTarget) {
  setObjectName(QStringLiteral("KvLernF1"));
  setWindowTitle(QStringLiteral("Lernen"));
  setMinimumSize(TwipsSize(kClientWidth, kClientHeight));
  resize(minimumSize());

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

  text1_->viewport()->installEventFilter(this);

  connect(command1_, &QPushButton::clicked, this, &LearnWindow::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &LearnWindow::Command2_Click);
}

void LearnWindow::openFromMenu(QWidget* mainWindow) {
  SetLesson(sim_, kTopicList);
  ShowLesson();
  if (mainWindow) ShowBesideMainWindow(*this, *mainWindow, kLearnPlace);
  else show();
  GiveFocusToDisplay();
}

void LearnWindow::Command1_Click() {
  SetLesson(sim_, PreviousLesson(sim_.logic.lessonNo));
  ShowLesson();
}

void LearnWindow::Command2_Click() {
  SetLesson(sim_, NextLesson(sim_.logic.lessonNo, lastLesson_));
  ShowLesson();
}

void LearnWindow::ShowLesson() {
  lastLesson_ = kLastLesson;
  // Only these buttons set the number; anything else is taken into range.
  SetLesson(sim_, sim_.logic.lessonNo);
  const Lesson lesson = LoadLesson(sim_.logic.lessonNo, sim_.language != 0);
  label1_->setText(QString::fromStdString(LessonNumberText(sim_.logic.lessonNo)));
  label2_->setText(lesson.title);
  fitTitle();
  text1_->setPlainText(lesson.text);
  GiveFocusToDisplay();
}

void LearnWindow::openTopicLine(int line) {
  if (sim_.logic.lessonNo != kTopicList) return;
  // The topic list's lines begin with their lesson's number.
  const QString text = text1_->document()->findBlockByNumber(line).text().trimmed();
  bool ok = false;
  const int lesson = text.left(2).toInt(&ok);
  if (!ok || lesson < 1 || lesson > kLastLesson) return;
  sim_.logic.lessonNo = lesson;
  ShowLesson();
}

bool LearnWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    openTopicLine(text1_->cursorForPosition(pos).blockNumber());
    return sim_.logic.lessonNo != kTopicList;
  }
  return QWidget::eventFilter(watched, event);
}

// The controls keep their designed places; the title and the text take
// whatever the window grew by.
void LearnWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QSize grown = size() - TwipsSize(kClientWidth, kClientHeight);
  const QRect title = TwipsRect(720, 480, 3255, 255);
  label2_->setGeometry(title.adjusted(0, 0, grown.width(), 0));
  const QRect text = TwipsRect(240, 1200, 3735, 6495);
  text1_->setGeometry(text.adjusted(0, 0, grown.width(), grown.height()));
  fitTitle();
}

void LearnWindow::fitTitle() {
  QFont font = this->font();
  const int room = label2_->contentsRect().width() - 2;
  while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(label2_->text()) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  label2_->setFont(font);
}

void LearnWindow::GiveFocusToDisplay() {
  if (!focusTarget_) return;
  // The display area sits in another top-level window: that window must
  // become active, or the keys would still go to this one.
  focusTarget_->activateWindow();
  focusTarget_->setFocus(Qt::OtherFocusReason);
}

}  // namespace di1::desktop
