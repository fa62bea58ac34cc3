#pragma once
// A label that keeps the picture of each text it has shown: the status label
// goes back and forth between a few texts, and laying out and drawing text
// again costs far more than copying its picture. The label keeps its text,
// so selection, tooltips and accessibility see a plain label; only its
// painting comes from the kept pictures, made by the label's own painting.
//
// The label is transparent, and what lies beneath it (the instrument's face
// and the window's background) would be painted again on every change of
// text. So it keeps a picture of what the window shows beneath it too, takes
// it as its background and paints opaquely while that picture holds: the
// same pixels, without repainting what is beneath. What lies beneath must
// not change while the label stays where it is (a move or a new size takes
// a new picture of it).

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QPoint>

namespace di1::desktop {

class CachedTextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CachedTextLabel(QWidget* parent = nullptr);

  // Shows `text` (as setText does) and keeps its picture for later repaints.
  // The pictures are made here, outside any paint event; a text set with
  // setText alone paints as any label does.
  void showText(const QString& text);

  // How many pictures are kept (the most recently shown texts).
  static constexpr int kKeptPictures = 24;
  int keptPictures() const { return static_cast<int>(pictures_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  enum class Painting { Normal, Nothing, AsALabel };
  bool underlayHolds() const;  // taken at this size, scale and place in the window
  bool takeUnderlay();
  const QImage* keptPicture() const;  // of the text shown, on the underlay
  void forgetPictures();

  QImage underlay_;  // what the window shows beneath the label
  QPoint underlayAt_;
  QHash<QString, QImage> pictures_;
  QList<QString> shownOrder_;  // oldest first
  Painting painting_ = Painting::Normal;
};

}  // namespace di1::desktop
