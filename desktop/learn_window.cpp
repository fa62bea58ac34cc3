/*
 * Builds the lesson window at fixed places measured in twips: step buttons around the lesson
 * number, the title, the lesson text, and a practise button whose steps show below the text. The
 * lesson number lives in the simulator; it is read and set only through the bridge, and each
 * change is followed by ShowLesson, which loads the lesson in the current language and refreshes
 * the controls. Practice starts from the button, is followed after every core sync, and stops on
 * any lesson change. Double-clicking a line of the topic list opens that lesson. Most actions end
 * by handing the keyboard back to the display area.
 */
#include "desktop/learn_window.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include "core/logic/lesson.h"
#include "desktop/lesson_book.h"
#include "desktop/twips.h"
#include "desktop/window_placement.h"

namespace di1::desktop {

namespace {

// Client size in twips; resizeEvent and placeTextAndPractice measure the window's growth against
// it.
constexpr int kClientWidth = 4215;
constexpr int kClientHeight = 7905;
// The practise button at the top right and the steps below the text.
constexpr int kPractiseWidth = 1200;
// This makes the button end at 3975 twips, the right edge of the title and text: its left edge is
// 3975 - 1200 = 2775.
constexpr int kPractiseLeft = 3975 - kPractiseWidth;
// Height in twips that the practice view takes from the bottom of the text area.
constexpr int kPracticeHeight = 2100;

QFont StepButtonFont() {
  QFont font(QStringLiteral("Courier New"), 12, QFont::Bold);
  font.setStyleHint(QFont::TypeWriter);  // the nearest fixed-pitch font if missing
  return font;
}

QLabel* WhiteLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  // Without auto-fill, the white Window colour would not be painted behind the label.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

}  // namespace

LearnWindow::LearnWindow(CoreBridge& bridge, QWidget* focusTarget, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      bridge_(bridge),
      focusTarget_(focusTarget) {
  setObjectName(QStringLiteral("KvLernF1"));
  setWindowTitle(QStringLiteral("Lernen"));
  setMinimumSize(TwipsSize(kClientWidth, kClientHeight));
  // Starts at its designed size, which is also its minimum, so it can only grow.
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

  // Watching the viewport lets eventFilter see double-clicks before the edit handles them.
  text1_->viewport()->installEventFilter(this);

  practise_ = new QPushButton(this);
  practise_->setObjectName(QStringLiteral("practise"));
  practise_->setGeometry(TwipsRect(kPractiseLeft, 120, kPractiseWidth, 330));
  practiceView_ = WhiteLabel(this);
  practiceView_->setObjectName(QStringLiteral("practice"));
  practiceView_->setWordWrap(true);
  practiceView_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  practiceView_->setMargin(4);
  practiceView_->setTextFormat(Qt::RichText);
  // Hidden until practice starts; placeTextAndPractice shows and hides it.
  practiceView_->hide();

  connect(command1_, &QPushButton::clicked, this, &LearnWindow::Command1_Click);
  connect(command2_, &QPushButton::clicked, this, &LearnWindow::Command2_Click);
  connect(practise_, &QPushButton::clicked, this, &LearnWindow::startPractice);
  // After every core sync, a running practice is checked against the simulator.
  connect(&bridge_, &CoreBridge::synced, this, &LearnWindow::followPractice);
}

int LearnWindow::lessonNo() const { return bridge_.sim().logic.lessonNo; }

void LearnWindow::setLesson(int lessonNo) {
  // The number is set inside the simulator through the bridge; lessonNo reads it back from there.
  bridge_.call([lessonNo](Simulator& sim) { SetLesson(sim, lessonNo); });
}

void LearnWindow::openFromMenu(QWidget* mainWindow) {
  // A running practice ends first, as it does on every lesson change.
  stopPractice();
  setLesson(kTopicList);
  ShowLesson();
  if (mainWindow)
    ShowBesideMainWindow(*this, *mainWindow, kLearnPlace);
  else
    show();
  GiveFocusToDisplay();
}

void LearnWindow::Command1_Click() {
  stopPractice();
  setLesson(PreviousLesson(lessonNo()));
  ShowLesson();
}

void LearnWindow::Command2_Click() {
  stopPractice();
  // NextLesson is given the last lesson number that ShowLesson recorded.
  setLesson(NextLesson(lessonNo(), lastLesson_));
  ShowLesson();
}

void LearnWindow::ShowLesson() {
  lastLesson_ = kLastLesson;
  // Only these buttons set the number; anything else is taken into range.
  if (ValidLesson(lessonNo()) != lessonNo()) setLesson(lessonNo());
  const bool english = bridge_.sim().language != 0;
  const Lesson lesson = LoadLesson(lessonNo(), english);
  label1_->setText(QString::fromStdString(LessonNumberText(lessonNo())));
  label2_->setText(lesson.title);
  fitTitle();
  text1_->setPlainText(lesson.text);
  practise_->setText(english ? QStringLiteral("Practise") : QStringLiteral("\u00dcben"));
  // The topic list has nothing to practise.
  practise_->setEnabled(lessonNo() != kTopicList);
  GiveFocusToDisplay();
}

void LearnWindow::openTopicLine(int line) {
  if (lessonNo() != kTopicList) return;
  // The topic list's lines begin with their lesson's number.
  const QString text = text1_->document()->findBlockByNumber(line).text().trimmed();
  bool ok = false;
  // Example: a line "12 Heading" gives lesson 12; a line whose first two characters are not a
  // number from 1 to kLastLesson is ignored.
  const int lesson = text.left(2).toInt(&ok);
  if (!ok || lesson < 1 || lesson > kLastLesson) return;
  setLesson(lesson);
  ShowLesson();
}

bool LearnWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
    openTopicLine(text1_->cursorForPosition(pos).blockNumber());
    // Checked after the open: the event is consumed whenever a lesson shows now, so a double-click
    // on lesson text does nothing, and it is passed on to the edit only while the topic list
    // stays.
    return lessonNo() != kTopicList;
  }
  return QWidget::eventFilter(watched, event);
}

// The controls keep their designed places; the title and the text take
// whatever the window grew by.
void LearnWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Example: a window 150 pixels wider than designed widens the title and the text by 150 and
  // moves the practise button 150 pixels to the right.
  const QSize grown = size() - TwipsSize(kClientWidth, kClientHeight);
  const QRect title = TwipsRect(720, 480, 3255, 255);
  label2_->setGeometry(title.adjusted(0, 0, grown.width(), 0));
  practise_->setGeometry(TwipsRect(kPractiseLeft, 120, kPractiseWidth, 330).translated(grown.width(), 0));
  placeTextAndPractice();
  // The title's width may have changed, so its font is fitted again.
  fitTitle();
}

// While practising, the lowest part of the text area shows the steps.
void LearnWindow::placeTextAndPractice() {
  const QSize grown = size() - TwipsSize(kClientWidth, kClientHeight);
  QRect text = TwipsRect(240, 1200, 3735, 6495).adjusted(0, 0, grown.width(), grown.height());
  if (practising_) {
    const int room = TwipsSize(0, kPracticeHeight).height();
    // Example: with the text's bottom at 500 and 140 pixels of room, the view covers rows 361..500
    // and the text ends at 356, leaving a 4-pixel gap.
    practiceView_->setGeometry(text.left(), text.bottom() - room + 1, text.width(), room);
    text.setBottom(text.bottom() - room - 4);
  }
  text1_->setGeometry(text);
  practiceView_->setVisible(practising_);
}

void LearnWindow::startPractice() {
  if (lessonNo() == kTopicList) return;
  const int lesson = lessonNo();
  practising_ = true;
  // Emitted before StartPractice runs in the simulator.
  emit restarting();
  // practice_ is written inside the bridge call and kept here so the sync handler can follow it.
  bridge_.call([this, lesson](Simulator& sim) { practice_ = StartPractice(sim, lesson); });
  placeTextAndPractice();
  showPractice();
  GiveFocusToDisplay();
}

void LearnWindow::stopPractice() {
  if (!practising_) return;
  practising_ = false;
  placeTextAndPractice();
}

void LearnWindow::followPractice() {
  if (!practising_) return;
  // The view is redrawn when FollowPractice returns true, and on every sync while the window is
  // visible, so StrayAdvice is read anew.
  if (FollowPractice(bridge_.sim(), practice_) || isVisible()) showPractice();
}

void LearnWindow::showPractice() {
  if (!practising_) return;
  Simulator& sim = bridge_.sim();
  const bool english = sim.language != 0;
  const int lang = english ? 1 : 0;
  const auto& steps = practice_.lesson.steps;
  // Step texts and advice are escaped because they go into rich text.
  const auto escaped = [](const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); };
  QString html;
  const size_t total = steps.size();
  if (practice_.Complete()) {
    html += english ? QStringLiteral("<b>Lesson complete: all %1 steps done.</b>").arg(total)
                    : QStringLiteral("<b>Lektion abgeschlossen: alle %1 Schritte erledigt.</b>").arg(total);
  } else {
    const size_t now = practice_.current;
    html += (english ? QStringLiteral("<b>Step %1 of %2</b>") : QStringLiteral("<b>Schritt %1 von %2</b>"))
                .arg(now + 1)
                .arg(total);
    // Example: with current at 2 of 5 steps, the view shows "Step 3 of 5", the second step's text
    // struck through, and the third step's text in bold.
    if (now > 0) html += QStringLiteral("<br>\u2713 <s>%1</s>").arg(escaped(steps[now - 1].text[lang]));
    html += QStringLiteral("<br>\u2192 <b>%1</b>").arg(escaped(steps[now].text[lang]));
    const std::string advice = StrayAdvice(sim, practice_);
    if (!advice.empty()) html += QStringLiteral("<br><font color=\"#b00000\">%1</font>").arg(escaped(advice));
  }
  // Set only when the HTML changes, so repeated syncs leave the label as it is.
  if (practiceView_->text() != html) practiceView_->setText(html);
}

QString LearnWindow::practiceText() const {
  QTextDocument doc;
  // Parsing the label's HTML back through a QTextDocument drops the tags and turns entities into
  // their characters.
  doc.setHtml(practiceView_->text());
  return practiceView_->isVisible() || practising_ ? doc.toPlainText() : QString();
}

void LearnWindow::fitTitle() {
  QFont font = this->font();
  // Leaves two pixels of slack inside the label's contents.
  const int room = label2_->contentsRect().width() - 2;
  // Shrinks in half-point steps until the title fits or the size is no longer above 5; an 8-point
  // font that is too wide tries 7.5, then 7, and so on.
  while (font.pointSizeF() > 5 && QFontMetrics(font).horizontalAdvance(label2_->text()) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  label2_->setFont(font);
}

void LearnWindow::GiveFocusToDisplay() {
  // With no target, the focus stays where it is.
  if (!focusTarget_) return;
  // The display area sits in another top-level window: that window must
  // become active, or the keys would still go to this one.
  focusTarget_->activateWindow();
  focusTarget_->setFocus(Qt::OtherFocusReason);
}

}  // namespace di1::desktop
