// The desktop repaint of the display area: the core's changed rectangle
// converted into the screen image by rows, then drawn. "full" repaints the
// whole 205 x 181 area after every pixel changed; "cell" one character cell
// after a one-value change. The counter `repainted_pixels` is per repaint.
// End to end, with the whole program's windows (data files in the working
// directory): "page" is the Menu key, its event, Qt's processing and the
// repaint; "help" a cursor move with the help window open.
//
//   di1-desktop-bench                                 Google Benchmark figures (zoom 1)
//   di1-desktop-bench --repaints CASE N [--zoom Z]    N repaints or events only, for
//                                                     callgrind (bench/desktop_repaint_callgrind.sh)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/lcd/display.h"
#include "core/panel/panel_input.h"
#include "desktop/desktop_app.h"
#include "desktop/display_widget.h"
#include "desktop/main_window.h"
#include "desktop/screen_image.h"

namespace {

using di1::Display;
using di1::Rect;
using di1::desktop::DisplayWidget;

struct Scene {
  Display display;
  std::unique_ptr<DisplayWidget> widget;
  int zoom;
  QImage target;
  explicit Scene(int z)
      : zoom(z),
        target((DisplayWidget::kBorder * 2 + Display::kWidth) * z,
               (DisplayWidget::kBorder * 2 + Display::kHeight) * z, QImage::Format_RGB32) {
    for (size_t i = 0; i < display.bits.size(); ++i) display.bits[i] = static_cast<uint8_t>(i * 37);
    widget = std::make_unique<DisplayWidget>(display);
    widget->setZoom(zoom);
    widget->screenImage();  // made once, as on the first paint
  }
};

const Rect kFull{0, 0, Display::kWidth, Display::kHeight};
const Rect kCell{44, 30, 10, 12};  // one character cell of row 2

Rect CaseRect(const char* name) { return std::strcmp(name, "full") == 0 ? kFull : kCell; }

// One repaint: the changed rectangle into the screen image, then drawn
// onto the window's surface. Kept out of line so callgrind can count it alone.
__attribute__((noinline)) void RepaintOnce(Scene& scene, const Rect& changed) {
  scene.display.bits[changed.y * Display::kStride + changed.x / 8] ^= 0x80 >> (changed.x % 8);
  scene.display.changed = changed;
  const Rect taken = di1::TakeChangedRect(scene.display);
  QImage& image = const_cast<QImage&>(scene.widget->screenImage());
  di1::desktop::ConvertToScreenImage(scene.display, taken, scene.zoom, image);
  QPainter painter(&scene.target);
  const int z = scene.zoom;
  scene.widget->paintArea(painter, QRect((taken.x + DisplayWidget::kBorder) * z,
                                         (taken.y + DisplayWidget::kBorder) * z, taken.w * z, taken.h * z));
}

// The whole program at a zoom, started, its first frame composed, the main
// window shown; for "help" the help window open.
struct Program {
  di1::desktop::DesktopApp app;
  explicit Program(int zoom, bool help) : app(di1::Host{}) {
    app.setZoomForThisRun(zoom);
    app.start();
    // A zoom the screen refused would measure another zoom's figures.
    if (app.mainWindow().zoom() != zoom) {
      std::fprintf(stderr, "di1-desktop-bench: the window came up at zoom %d, not %d\n",
                   app.mainWindow().zoom(), zoom);
      std::exit(2);
    }
    QMetaObject::invokeMethod(&app.timers().timer(di1::TimerId::Delayed), "timeout");  // the "Start" action
    if (help) app.bridge().call(di1::TasterHelp_Click);
    QCoreApplication::processEvents();
  }
  // One event with all that follows it: Qt's processing and the repaints.
  void Event(bool help, int i) {
    if (help)
      app.bridge().call(i % 2 == 0 ? di1::TasterDn_Click : di1::TasterUp_Click);
    else
      app.bridge().call(di1::TasterMenu_Click);
    QCoreApplication::processEvents();
  }
};

void Repaint(benchmark::State& state, const char* name) {
  Scene scene(1);
  const Rect r = CaseRect(name);
  for (auto _ : state) RepaintOnce(scene, r);
  state.counters["repainted_pixels"] = r.w * r.h;
}

BENCHMARK_CAPTURE(Repaint, full, "full");
BENCHMARK_CAPTURE(Repaint, cell, "cell");

}  // namespace

int main(int argc, char** argv) {
  // An offscreen screen large enough for the whole panel at every zoom (the
  // default one, 800 x 600, holds only zoom 1).
  QTemporaryFile screens;
  if (!screens.open()) return 1;
  screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 3840, "height": 2160,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screens.close();
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.fileName().toUtf8());
  QApplication app(argc, argv);
  if ((argc == 4 || (argc == 6 && std::strcmp(argv[4], "--zoom") == 0)) &&
      std::strcmp(argv[1], "--repaints") == 0) {
    const int zoom = argc == 6 ? std::atoi(argv[5]) : 1;
    const int n = std::atoi(argv[3]);
    if (std::strcmp(argv[2], "page") == 0 || std::strcmp(argv[2], "help") == 0) {
      const bool help = std::strcmp(argv[2], "help") == 0;
      Program program(zoom, help);
      for (int i = 0; i < n; ++i) program.Event(help, i);
      return 0;
    }
    Scene scene(zoom);
    const Rect r = CaseRect(argv[2]);
    for (int i = n; i > 0; --i) RepaintOnce(scene, r);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
