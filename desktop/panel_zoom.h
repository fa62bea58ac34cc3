#pragma once
// Zoom of the main window's client area: every control keeps its designed
// place and size times the zoom, every font its point size times the zoom,
// and the option buttons' indicators grow with them, so the panel at 2x is
// the panel at 1x, twice as large, and not a blurred picture of it. The
// display area scales itself (whole device pixels per display pixel).

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace di1::desktop {

inline constexpr int kMinZoom = 1;
inline constexpr int kMaxZoom = 4;

// Device pixels per display pixel at `zoom` on a screen with `deviceRatio`
// device pixels per logical pixel: zoom x ratio, rounded up to a whole number
// so the display stays crisp (at 1.5, zoom 1 gives 2 and zoom 3 gives 5).
int DevicePixelsPerDot(int zoom, qreal deviceRatio);

// Logical pixels per 1x pixel at `zoom`: the zoom itself wherever zoom x
// ratio is whole, else nudged up so that the display, which fills its area
// with whole device pixels, still fits its place in the panel (4/3 at 1.5).
qreal PanelScale(int zoom, qreal deviceRatio);

class PanelZoom {
 public:
  // Records the 1x geometry and fonts of `client` and all its descendants.
  explicit PanelZoom(QWidget& client);

  // `compact`: the status label and the two option frames move up under the
  // instrument's face and the client area loses the room they leave, so a
  // zoom whose full panel is a little too tall for the screen still fits,
  // with the display as large and as sharp.
  void apply(int zoom, bool compact = false);
  int zoom() const { return zoom_; }
  bool compact() const { return compact_; }
  // The client area's size at a zoom, compact or not, on the client's screen.
  QSize clientSizeAt(int zoom, bool compact) const;
  QSize baseSize() const { return clientSize_; }

 private:
  struct Base {
    QPointer<QWidget> widget;
    QRect geometry;
    QFont font;
  };
  QWidget& client_;
  QSize clientSize_;
  std::vector<Base> bases_;
  class ZoomStyle* style_ = nullptr;
  int zoom_ = 1;
  qreal scale_ = 1;  // as applied: a screen's ratio other than 1 changes it at zoom 1 too
  bool compact_ = false;
};

// How much the compact layout lifts a control of the client area (twips).
int CompactLiftTwips(const QString& objectName);
inline constexpr int kCompactSavedTwips = 720;

}  // namespace di1::desktop
