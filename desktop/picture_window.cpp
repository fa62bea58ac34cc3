/*
 * Builds the fixed remote-indicator window: a picture, five hidden red rectangles over its
 * regions, and five exclusive radio buttons, each of which shows only its assigned rectangle when
 * clicked. The openFromMenu_ flag is set on the first menu opening and cleared only by the close
 * event, so further menu choices while the window is open do nothing. resetMarkers returns the
 * window to the unmarked state.
 */
#include "desktop/picture_window.h"

#include <QButtonGroup>
#include <QCloseEvent>

#include "desktop/fonts.h"
#include "desktop/shape_widget.h"
#include "desktop/svg_picture.h"
#include "desktop/twips.h"
#include "desktop/window_placement.h"
#include "desktop/wrapped_option_button.h"

namespace di1::desktop {
namespace {

struct FrameSpec {
  int left, top, width, height;  // twips, inside the picture
};

// Shape1..Shape5.
constexpr FrameSpec kFrames[5] = {
    {840, 1680, 495, 735},    // pointer-signal marker at the left
    {1320, 840, 1695, 855},   // upper display line
    {1320, 1680, 1695, 735},  // average climb in the middle
    {1320, 2400, 1695, 855},  // lower display line
    {3000, 840, 495, 2415},   // speed command indicator at the right
};

struct OptionSpec {
  int left, top, width, height;
  const char* caption;  // German; the panel texts set the language's
  // One-based index into the shapes: Option1, with 2, shows Shape2, the upper display line.
  int frameNumber;      // the Shape it shows
};

// Option1..Option5.
constexpr OptionSpec kOptions[5] = {
    {480, 4440, 1575, 255, "Zeile oben", 2},
    {480, 4800, 1575, 255, "mittleres Steigen", 3},
    {480, 5160, 1575, 255, "Zeile unten", 4},
    {2520, 4440, 1575, 375, "Sollfahrt (SFI)", 5},
    {2520, 4920, 1575, 375, "Kennung für\nZeigersignal", 1},
};

}  // namespace

PictureWindow::PictureWindow(QWidget& mainWindow)
    : QWidget(nullptr, kFixedWindowFlags), mainWindow_(mainWindow) {
  setObjectName("DU1VBildF1");
  setWindowTitle("DU1V");
  setFont(PanelFont("MS Sans Serif", 8));
  setFixedSize(TwipsSize(4245, 5715));

  auto* picture = new SvgPicture(QStringLiteral(":/du1v.svg"), this);
  picture->setObjectName("Picture1");
  picture->setGeometry(TwipsRect(120, 120, 3975, 4095));

  for (int i = 0; i < 5; ++i) {
    const FrameSpec& f = kFrames[i];
    // Children of the picture, so their twips are measured from its corner and they paint over it.
    frames_[i] = new ShapeWidget(ShapeWidget::Kind::Rectangle, QColor(255, 0, 0), QColor(), picture);
    frames_[i]->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
    frames_[i]->setGeometry(TwipsRect(f.left, f.top, f.width, f.height));
    frames_[i]->hide();
  }

  auto* group = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    const OptionSpec& o = kOptions[i];
    options_[i] = new WrappedOptionButton(QString::fromUtf8(o.caption), this);
    options_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
    options_[i]->setGeometry(TwipsRect(o.left, o.top, o.width, o.height));
    group->addButton(options_[i]);
    const int frameNumber = o.frameNumber;
    // clicked is emitted only for user clicks, not for setChecked, so the unchecking in
    // resetMarkers leaves the frames alone.
    connect(options_[i], &QRadioButton::clicked, this, [this, frameNumber] { showOnlyFrame(frameNumber); });
  }
}

void PictureWindow::openFromMenu() {
  if (openFromMenu_) return;
  openFromMenu_ = true;
  // Reset before showing, so each opening starts with no frame shown and no button checked.
  resetMarkers();
  ShowBesideMainWindow(*this, mainWindow_, kPicturePlace);
}

void PictureWindow::resetMarkers() {
  for (ShapeWidget* f : frames_) f->hide();
  // An exclusive group keeps one button checked; let go of it for the reset.
  QButtonGroup* group = options_[0]->group();
  group->setExclusive(false);
  for (QRadioButton* o : options_) o->setChecked(false);
  group->setExclusive(true);
}

// `number` is one-based; at() throws std::out_of_range for anything outside 1 to 5.
QWidget& PictureWindow::frame(int number) const { return *frames_.at(number - 1); }

QRadioButton& PictureWindow::option(int number) const { return *options_.at(number - 1); }

void PictureWindow::showOnlyFrame(int frameNumber) {
  // A number outside 1 to 5 hides all five.
  for (int i = 0; i < 5; ++i) frames_[i]->setVisible(i + 1 == frameNumber);
}

void PictureWindow::closeEvent(QCloseEvent* event) {
  // Clearing the flag lets the next menu choice reset and place the window again.
  openFromMenu_ = false;
  event->accept();
}

}  // namespace di1::desktop
