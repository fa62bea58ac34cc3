#pragma once
// The instrument's display area `Picture1`: the core's 205 x 181 drawing
// area inside a 2-pixel sunken border (209 x 185 pixels in all). It paints
// straight from the core's bits, so a window repaint never loses the
// drawing; after an event it invalidates only the rectangle the core
// changed. It is the only control that takes the panel's keys: a key press
// is handed on as the platform virtual key code of the key.

#include <QColor>
#include <QWidget>

#include "core/lcd/display.h"

namespace di1::desktop {

class DisplayWidget : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kBorder = 2;
  static inline const QColor kBackground{192, 255, 192};
  static inline const QColor kInk{0, 0, 0};

  explicit DisplayWidget(Display& display, QWidget* parent = nullptr);

  // Takes the rectangle the core changed and schedules its repaint.
  void syncFromCore();

 signals:
  // A key press, as a virtual key code (repeats included, modifiers dropped).
  void keyPressed(int virtualKey);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void paintBorder(class QPainter& painter);
  Display& display_;
};

}  // namespace di1::desktop
