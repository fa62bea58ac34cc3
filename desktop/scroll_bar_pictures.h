#pragma once
// Pictures of a scroll bar in states already painted: the help text's bar
// takes the same few ranges again and again as the texts come and go, and
// Qt's Fusion scroll bar is costly to paint (gradients filled on worker
// threads). A paint of the bar in a kept state draws the picture; any other
// paint is Qt's own. Kept only where a state says all that is drawn: the
// bar not under the mouse nor pressed, and a style that draws no animation
// on a scroll bar (Fusion, Windows). Under Fusion, whose groove fills the
// whole bar, the bar is also marked opaque, so Qt does not paint what lies
// beneath it first.

#include <QImage>
#include <QObject>
#include <QSize>
#include <cstdint>
#include <vector>

class QScrollBar;

namespace di1::desktop {

class ScrollBarPictures : public QObject {
 public:
  // Watches `bar`'s paints; the pictures are made by `keep`.
  explicit ScrollBarPictures(QScrollBar& bar);

  // Keeps a picture of the bar as it is now, where its state allows.
  void keep();
  void setEnabled(bool on);
  // Whether the next paint of the bar draws a kept picture.
  bool drawsKeptPicture() const { return find() != nullptr; }

  static constexpr int kKeptPictures = 16;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct State {
    int minimum = 0, maximum = 0, value = 0, pageStep = 0;
    QSize size;
    qreal pixelRatio = 0;
    qint64 palette = 0;
    int colorGroup = 0;
    bool operator==(const State&) const = default;
  };
  struct Picture {
    State state;
    QImage image;
    uint64_t lastUse = 0;
  };

  bool currentState(State& state) const;
  const Picture* find() const;

  QScrollBar& bar_;
  std::vector<Picture> pictures_;
  uint64_t uses_ = 0;
  bool enabled_ = true;
  bool painting_ = false;  // `keep` renders the bar: Qt paints
};

}  // namespace di1::desktop
