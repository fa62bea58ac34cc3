#pragma once
// The data-file converter `KVDateiF1`, a developer window: the name of the
// firmware's program image and of its symbol file, and a Start button for
// each that writes ZEraza.da1 or ZEraza.da2 into the working directory and
// reports in a message box. "Fertig" hides the window and keeps its texts;
// its close box discards the window (the application creates a fresh one).

#include <QLineEdit>
#include <QWidget>

namespace di1::desktop {

class ConverterWindow : public QWidget {
  Q_OBJECT
 public:
  // A fresh window: the boxes hold "Text1" and "Text2".
  ConverterWindow();

  void setFileNames(const QString& programImage, const QString& symbolFile);
  QLineEdit& programImageBox() { return *text1_; }
  QLineEdit& symbolFileBox() { return *text2_; }

  // Centres the window on the screen and shows it modally.
  void open();

 private:
  void writeProgramDataFile();
  void writeSymbolDataFile();

  QLineEdit* text1_;
  QLineEdit* text2_;
};

}  // namespace di1::desktop
