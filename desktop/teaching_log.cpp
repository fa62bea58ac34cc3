/*
 * A top-level window that lists the inputs it is given. record formats each input with the page it
 * led to and appends it both to lines_ and to the read-only view, so text and the clipboard copy
 * come from lines_. The Save, Replay and Step buttons only emit signals for another object to act
 * on, while Clear and Copy act here. setLanguage switches every caption between German and English
 * and decides how later records name the page.
 */
#include "desktop/teaching_log.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace di1::desktop {

// There is no parent, and the Window flag makes this its own top-level window.
TeachingLog::TeachingLog() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("teachingLog"));
  view_ = new QPlainTextEdit(this);
  view_->setReadOnly(true);
  QFont mono(QStringLiteral("Courier New"));
  // The TypeWriter hint yields a monospace font where Courier New is absent, so the padded input
  // column lines up.
  mono.setStyleHint(QFont::TypeWriter);
  view_->setFont(mono);
  clear_ = new QPushButton(this);
  clear_->setObjectName(QStringLiteral("clearLog"));
  copy_ = new QPushButton(this);
  copy_->setObjectName(QStringLiteral("copyLog"));
  save_ = new QPushButton(this);
  save_->setObjectName(QStringLiteral("saveLog"));
  replay_ = new QPushButton(this);
  replay_->setObjectName(QStringLiteral("replayLog"));
  step_ = new QPushButton(this);
  step_->setObjectName(QStringLiteral("stepLog"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear_);
  buttons->addWidget(copy_);
  buttons->addWidget(save_);
  buttons->addWidget(replay_);
  buttons->addWidget(step_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  layout->addLayout(buttons);
  connect(clear_, &QPushButton::clicked, this, &TeachingLog::clear);
  connect(copy_, &QPushButton::clicked, this, &TeachingLog::copyToClipboard);
  connect(save_, &QPushButton::clicked, this, &TeachingLog::saveRequested);
  connect(replay_, &QPushButton::clicked, this, &TeachingLog::replayRequested);
  connect(step_, &QPushButton::clicked, this, &TeachingLog::stepRequested);
  // The buttons are created without text, so this call gives them their German captions.
  setLanguage(false);
  resize(420, 420);
}

void TeachingLog::record(const QString& input, int page) {
  if (input.isEmpty()) return;
  // Page -1 is the menu page.
  const QString where = page == -1
                            ? (english_ ? QStringLiteral("menu") : QStringLiteral("Menü"))
                            : (english_ ? QStringLiteral("page %1") : QStringLiteral("Seite %1")).arg(page);
  // A field width of -9 left-aligns the input in nine characters: "<E>" on the menu in English
  // becomes "<E>" plus six spaces, then " -> menu".
  const QString line = QStringLiteral("%1 -> %2").arg(input, -9).arg(where);
  lines_ << line;
  view_->appendPlainText(line);
}

void TeachingLog::clear() {
  lines_.clear();
  view_->clear();
}

void TeachingLog::copyToClipboard() const { QApplication::clipboard()->setText(text()); }

// Lines already recorded keep the language they were written in; only later records and the
// captions change.
void TeachingLog::setLanguage(bool english) {
  english_ = english;
  setWindowTitle(english ? QStringLiteral("Teaching log") : QStringLiteral("Eingabeprotokoll"));
  clear_->setText(english ? QStringLiteral("Clear") : QStringLiteral("Leeren"));
  copy_->setText(english ? QStringLiteral("Copy") : QStringLiteral("Kopieren"));
  save_->setText(english ? QStringLiteral("Save...") : QStringLiteral("Speichern..."));
  replay_->setText(english ? QStringLiteral("Replay...") : QStringLiteral("Abspielen..."));
  step_->setText(english ? QStringLiteral("Step") : QStringLiteral("Schritt"));
}

void TeachingLog::closeEvent(QCloseEvent* event) {
  // The close is accepted, and closed announces it to whoever listens.
  event->accept();
  emit closed();
}

}  // namespace di1::desktop
