/*
 * Places top-level windows on screen: companions beside the main window by the rule-based
 * PlaceBeside of companion_placement.h, other windows centred, and any window clamped onto its
 * work area. Companions carry a property, so each later placement can find the open ones and shift
 * them with the main window as a group. A frame is not known until the window manager reports it,
 * so each placement runs before showing, and PlaceAgainWhenFrameKnown repeats it from a polling
 * timer once the frame differs from the client geometry.
 */
#include "desktop/window_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <memory>

namespace di1::desktop {
namespace {

constexpr char kBesideMainProperty[] = "besideMainWindow";

// A window without decorations never counts as known, so polling for it ends only when its tries
// run out.
bool FrameKnown(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

QScreen* ScreenOf(const QWidget& window) {
  // A visible window belongs to the screen under its frame's centre, so a window spanning two
  // screens goes with the one holding its middle.
  if (window.isVisible())
    if (QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center())) return screen;
  // Can still be null when there is no primary screen; WorkArea then falls back to 1024x768.
  return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// The window's frame as it is, or as it will be: its own size with the
// main window's decorations around it.
QRect ExpectedFrame(const QWidget& window, const QWidget& mainWindow) {
  if (FrameKnown(window)) return window.frameGeometry();
  const QRect mainFrame = mainWindow.frameGeometry();
  const QRect mainClient = mainWindow.geometry();
  // Example: main frame from (100,70) to (900,700), client from (108,100) to (892,692), gives
  // margins 8, 30, 8, 8, so a 400x300 window is expected as a 416x338 frame; only this size is
  // passed on.
  const QMargins margins(mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
                         mainFrame.right() - mainClient.right(), mainFrame.bottom() - mainClient.bottom());
  return QRect(window.pos(), window.size()).marginsAdded(margins);
}

std::vector<QWidget*> OpenCompanions(const QWidget& except) {
  std::vector<QWidget*> open;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != &except && w->isVisible() && w->property(kBesideMainProperty).toBool()) open.push_back(w);
  return open;
}

void PlaceBeside(QWidget& window, QWidget& mainWindow, const BesideRule& rule) {
  // A missing property reads as 0 and is raised to 1.
  const int zoom = std::max(1, mainWindow.property(kPanelZoomProperty).toInt());
  const std::vector<QWidget*> companions = OpenCompanions(window);
  std::vector<QRect> others;
  for (QWidget* w : companions)
    if (w != &mainWindow) others.push_back(w->frameGeometry());
  const QRect mainFrame = mainWindow.frameGeometry();
  // The qualified name reaches the rule function taking rectangles, not this file's overload
  // taking widgets.
  const Placement p = di1::desktop::PlaceBeside(
      rule, mainFrame, others, ExpectedFrame(window, mainWindow).size(), zoom, WorkArea(mainWindow));
  // The main window and every other open companion move by the same shift, so their arrangement is
  // kept before the new window goes to its place.
  if (!p.groupShift.isNull()) {
    mainWindow.move(mainWindow.pos() + p.groupShift);
    for (QWidget* w : companions)
      if (w != &mainWindow) w->move(w->pos() + p.groupShift);
  }
  window.move(p.companion.topLeft());
}

}  // namespace

QRect WorkArea(const QWidget& window) {
  QScreen* screen = ScreenOf(window);
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void ShowBesideMainWindow(QWidget& window, QWidget& mainWindow, const BesideRule& rule) {
  // Set before placing, so later companions count this one; OpenCompanions leaves the window
  // itself out.
  window.setProperty(kBesideMainProperty, true);
  PlaceBeside(window, mainWindow, rule);
  window.show();
  // The deferred re-placement is skipped if the main window has been destroyed by then.
  QPointer<QWidget> main(&mainWindow);
  PlaceAgainWhenFrameKnown(window, [&window, main, rule] {
    if (main) PlaceBeside(window, *main, rule);
  });
}

void ShowCentredOnScreen(QWidget& window, std::function<void()> beforeCentring) {
  auto centre = [&window, beforeCentring] {
    if (beforeCentring) beforeCentring();
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QSize frame = window.frameGeometry().size();
    window.move(CentredTopLeft(frame, screen->geometry(), screen->availableGeometry()));
  };
  // Centred once before showing and once after, since showing can change the frame size the
  // centring uses.
  centre();
  window.show();
  centre();
  PlaceAgainWhenFrameKnown(window, centre);
}

void KeepOnScreen(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QPoint topLeft = ClampedTopLeft(frame, WorkArea(window));
  // Moves only when the clamped position differs.
  if (topLeft != frame.topLeft()) window.move(topLeft);
}

void PlaceAgainWhenFrameKnown(QWidget& window, std::function<void()> place) {
  // The offscreen platform never reports a frame, so no polling starts there.
  if (FrameKnown(window) || QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  auto* timer = new QTimer(&window);
  timer->setInterval(20);
  // 50 tries at 20 ms each give about one second of polling.
  auto left = std::make_shared<int>(50);
  // The counter sits behind a shared pointer because the lambda's captures cannot change; the
  // timer is a child of the window, so it is deleted with it.
  QObject::connect(timer, &QTimer::timeout, &window, [timer, left, &window, place = std::move(place)] {
    const bool known = FrameKnown(window);
    if (known || --*left == 0) {
      timer->stop();
      // deleteLater, because this runs inside the timer's own timeout signal.
      timer->deleteLater();
    }
    // On giving up without a frame, the first placement stays.
    if (known) place();
  });
  timer->start();
}

}  // namespace di1::desktop
