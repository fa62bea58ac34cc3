/*
 * Builds the fixed-size converter window from twip geometry, with two file-name boxes, two Start
 * buttons and a finishing button. It passes the typed names to the core's WriteProgramDataFile and
 * WriteSymbolDataFile and shows each outcome in a message box. The helpers create child widgets
 * owned through their parent, naming and placing each one. The window is application-modal and
 * deletes itself when closed, while its finishing button only hides it.
 */
#include "desktop/converter_window.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "core/device/converter.h"
#include "desktop/fonts.h"
#include "desktop/twips.h"
#include "desktop/window_placement.h"

namespace di1::desktop {
namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

QLineEdit* AddTextBox(QWidget* parent, const char* name, QRect geometry) {
  // The box's starting text is its own object name, which is why a fresh window shows "Text1" and
  // "Text2".
  auto* box = new QLineEdit(QString::fromLatin1(name), parent);
  box->setObjectName(name);
  box->setGeometry(geometry);
  return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // With auto-default off, no button takes the default role when it gets the focus.
  button->setAutoDefault(false);
  return button;
}

void Report(QWidget* parent, const ConverterResult& result) {
  const QString title = QApplication::applicationName();
  const QString text = QString::fromStdString(result.message);
  // The result's ok flag picks an information box over a warning, with the core's message as the
  // text.
  if (result.ok)
    QMessageBox::information(parent, title, text);
  else
    QMessageBox::warning(parent, title, text);
}

}  // namespace

ConverterWindow::ConverterWindow() : QWidget(nullptr, kFixedWindowFlags) {
  setObjectName("KVDateiF1");
  setWindowTitle(QStringLiteral("Datei-Umsetzer für ZeRaza"));
  setFont(PanelFont("MS Sans Serif", 8));
  setFixedSize(TwipsSize(7440, 3525));
  setWindowModality(Qt::ApplicationModal);
  // Closing destroys the window, while the finishing button (connected to hide below) keeps it and
  // its texts for the next opening.
  setAttribute(Qt::WA_DeleteOnClose);

  AddLabel(this, "Label1", "*.prg  >>  ZeRaza.da1", TwipsRect(1560, 600, 2175, 255));
  text1_ = AddTextBox(this, "Text1", TwipsRect(1560, 840, 2895, 285));
  auto* start1 = AddButton(this, "Command1", "Start", TwipsRect(4920, 840, 1335, 255));
  AddLabel(this, "Label2", "*.sym  >>  ZeRaza.da2", TwipsRect(1560, 1680, 2295, 255));
  text2_ = AddTextBox(this, "Text2", TwipsRect(1560, 1920, 2895, 285));
  auto* start2 = AddButton(this, "Command2", "Start", TwipsRect(4920, 1920, 1335, 255));
  auto* done = AddButton(this, "Command3", "Fertig", TwipsRect(4920, 2760, 1335, 375));

  connect(start1, &QPushButton::clicked, this, &ConverterWindow::writeProgramDataFile);
  connect(start2, &QPushButton::clicked, this, &ConverterWindow::writeSymbolDataFile);
  // Hiding rather than closing keeps the window alive, so the delete-on-close above does not
  // apply.
  connect(done, &QPushButton::clicked, this, &QWidget::hide);
}

void ConverterWindow::setFileNames(const QString& programImage, const QString& symbolFile) {
  text1_->setText(programImage);
  text2_->setText(symbolFile);
}

void ConverterWindow::open() {
  ShowCentredOnScreen(*this);
  activateWindow();
}

// The data files go into the working directory, where the simulator reads them.
void ConverterWindow::writeProgramDataFile() {
  // The name is passed as a UTF-8 std::string, and "." is resolved against the process's current
  // directory.
  Report(this, WriteProgramDataFile(text1_->text().toStdString(), "."));
}

void ConverterWindow::writeSymbolDataFile() {
  Report(this, WriteSymbolDataFile(text2_->text().toStdString(), "."));
}

}  // namespace di1::desktop
