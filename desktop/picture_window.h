#pragma once
// The remote-indicator picture window `DU1VBildF1`: a fixed drawing of the
// DU1V's round face and five option buttons, each of which outlines one
// region of the face with a red frame (upper line, average climb, lower
// line, speed command indicator, pointer-signal marker). The menu item opens
// it once; while it is open a second choice changes nothing. Its close box
// ends that, and the language switch resets the markers.

#include <QRadioButton>
#include <QWidget>
#include <array>

namespace di1::desktop {

class ShapeWidget;

class PictureWindow : public QWidget {
  Q_OBJECT
 public:
  // `mainWindow` is where the window takes its place beside.
  explicit PictureWindow(QWidget& mainWindow);

  // The menu item: does nothing while the window is open from an earlier
  // choice; otherwise resets the markers, places and shows the window.
  void openFromMenu();

  // Hides all five frames and clears all five option buttons.
  void resetMarkers();

  bool isOpenFromMenu() const { return openFromMenu_; }

  // Frame 1..5 (Shape1..Shape5) and option button 1..5.
  QWidget& frame(int number) const;
  QRadioButton& option(int number) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showOnlyFrame(int frameNumber);

  QWidget& mainWindow_;
  bool openFromMenu_ = false;
  std::array<ShapeWidget*, 5> frames_{};
  std::array<QRadioButton*, 5> options_{};
};

}  // namespace di1::desktop
