#pragma once
// A drawn shape on a window: the instrument's face and knob (filled circles)
// and the red marker frames of the remote-indicator picture (rectangle
// outlines). A circle takes the smaller side of its box as diameter and sits
// centred in it. Shapes never take the mouse: clicks go to what lies below.

#include <QColor>
#include <QImage>
#include <QWidget>

namespace di1::desktop {

class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Circle, Rectangle };

  ShapeWidget(Kind kind, QColor outline, QColor fill, QWidget* parent = nullptr);

  Kind kind() const { return kind_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawShape(class QPainter& painter) const;

  Kind kind_;
  QColor outline_;
  QColor fill_;     // invalid: not filled
  QImage picture_;  // the shape as drawn, at device resolution
};

}  // namespace di1::desktop
