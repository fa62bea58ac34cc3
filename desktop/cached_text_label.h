#pragma once
// A label that keeps the picture of each text it has shown: the status label
// goes back and forth between a few texts, and laying out and drawing text
// again costs far more than copying its picture. The label keeps its text,
// so selection, tooltips and accessibility see a plain label; only its
// painting comes from the kept picture, made by the label's own painting.

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>

namespace di1::desktop {

class CachedTextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit CachedTextLabel(QWidget* parent = nullptr);

  // Shows `text` (as setText does) and keeps its picture for later repaints.
  // The picture is made here, outside any paint event, by the label's own
  // painting; a text set with setText alone paints as any label does.
  void showText(const QString& text);

  // How many pictures are kept (the most recently shown texts).
  static constexpr int kKeptPictures = 48;
  int keptPictures() const { return static_cast<int>(pictures_.size()); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const QImage* keptPicture() const;  // of the text shown, at this size and scale
  void forgetPictures();

  QHash<QString, QImage> pictures_;
  QList<QString> shownOrder_;  // oldest first
};

}  // namespace di1::desktop
