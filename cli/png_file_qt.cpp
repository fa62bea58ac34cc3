/*
 * Paints the display into an RGB image, one pixel per display dot: black where Ink reports ink,
 * light green elsewhere. It then saves the image as PNG and returns false when Qt cannot save the
 * file.
 */
#include <QImage>
#include <QString>

#include "cli/png_file.h"

namespace di1::cli {

bool SaveDisplayPng(const Display& d, const std::string& path) {
  QImage image(Display::kWidth, Display::kHeight, QImage::Format_RGB32);
  const QRgb background = qRgb(192, 255, 192);
  const QRgb ink = qRgb(0, 0, 0);
  for (int y = 0; y < Display::kHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < Display::kWidth; ++x) line[x] = Ink(d, x, y) ? ink : background;
  }
  return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace di1::cli
