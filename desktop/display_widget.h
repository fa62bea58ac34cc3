#pragma once
// The instrument's display area `Picture1`: the core's 205 x 181 drawing
// area inside a 2-pixel sunken border (209 x 185 pixels in all at zoom 1;
// every size times the zoom). It paints from a screen image that follows the
// core's bits, so a window repaint never loses the drawing; after an event
// only the rectangle the core changed is converted and repainted.
//
// Whatever the zoom and the system's scale factor, each display pixel is a
// square of a whole number of device pixels (zoom x scale factor, rounded
// up), and the area is sized to that image, so it fills the area; a rest
// below one device pixel is shared out evenly. It is the only control
// that takes the panel's keys: a key press is handed on as the platform
// virtual key code of the key.

#include <QColor>
#include <QImage>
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

  // The panel's zoom (1..4); the widget resizes with it to whole device
  // pixels per display pixel.
  void setZoom(int zoom);
  int zoom() const { return zoom_; }

  // Device pixels per display pixel at the current zoom and scale factor.
  int devicePixelsPerDot() const;

  // The display's pixels as shown, one image pixel per device pixel.
  const QImage& screenImage() { return ensureScreenImage(); }

  const Display& display() const { return display_; }

  // What a repaint of `dirty` (logical pixels) draws, onto any painter.
  void paintArea(class QPainter& painter, const QRect& dirty);

  // Where the drawing area lies in the widget (logical pixels).
  QRect drawingArea() const;

 signals:
  // A key press, as the panel's key name (repeats included, modifiers dropped).
  void keyPressed(const QString& key);
  void focusChanged(bool hasFocus);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Where everything lies at one zoom and scale factor; asked for on every
  // repaint, worked out only when either changes.
  struct Placement {
    int zoom = 0;
    qreal ratio = 0;
    int dot = 1;         // device pixels per display pixel
    int borderBand = 1;  // logical width of each of the border's two bands
    QRect area;          // the drawing area, logical pixels
    QPointF origin;      // logical position of the screen image
  };
  const Placement& placement() const;
  static Placement MakePlacement(int zoom, qreal ratio);

  const QImage& ensureScreenImage();
  void paintBorder(class QPainter& painter);

  Display& display_;
  int zoom_ = 1;
  mutable Placement placement_;
  QImage screen_;  // null: to be converted afresh
};

}  // namespace di1::desktop
