// The desktop repaint of the display area: the core's changed rectangle
// converted into the screen image by rows, then drawn. "full" repaints the
// whole 205 x 181 area after every pixel changed; "cell" one character cell
// after a one-value change. The counter `repainted_pixels` is per repaint.
//
//   di1-desktop-bench                      Google Benchmark figures
//   di1-desktop-bench --repaints CASE N    N repaints only, for callgrind
//                                          (bench/desktop_repaint_callgrind.sh)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "core/lcd/display.h"
#include "desktop/display_widget.h"
#include "desktop/screen_image.h"

namespace {

using di1::Display;
using di1::Rect;
using di1::desktop::DisplayWidget;

struct Scene {
  Display display;
  std::unique_ptr<DisplayWidget> widget;
  QImage target{DisplayWidget::kBorder * 2 + Display::kWidth, DisplayWidget::kBorder * 2 + Display::kHeight,
                QImage::Format_RGB32};
  Scene() {
    for (size_t i = 0; i < display.bits.size(); ++i) display.bits[i] = static_cast<uint8_t>(i * 37);
    widget = std::make_unique<DisplayWidget>(display);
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
  di1::desktop::ConvertToScreenImage(scene.display, taken, 1, image);
  QPainter painter(&scene.target);
  scene.widget->paintArea(painter, QRect(taken.x + DisplayWidget::kBorder, taken.y + DisplayWidget::kBorder,
                                         taken.w, taken.h));
}

void Repaint(benchmark::State& state, const char* name) {
  Scene scene;
  const Rect r = CaseRect(name);
  for (auto _ : state) RepaintOnce(scene, r);
  state.counters["repainted_pixels"] = r.w * r.h;
}

BENCHMARK_CAPTURE(Repaint, full, "full");
BENCHMARK_CAPTURE(Repaint, cell, "cell");

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--repaints") == 0) {
    Scene scene;
    const Rect r = CaseRect(argv[2]);
    for (int i = std::atoi(argv[3]); i > 0; --i) RepaintOnce(scene, r);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
