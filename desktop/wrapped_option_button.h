#pragma once
// An option button whose caption wraps onto more lines when it is wider than
// the button, as the picture window's taller buttons need; the caption sits
// vertically centred beside the indicator, and the whole button takes clicks.

#include <QRadioButton>

namespace di1::desktop {

class WrappedOptionButton : public QRadioButton {
  Q_OBJECT
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace di1::desktop
