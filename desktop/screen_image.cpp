#include "desktop/screen_image.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "desktop/display_widget.h"

namespace di1::desktop {
namespace {

// The eight screen pixels of every possible display byte.
using ByteRow = std::array<QRgb, 8>;

const std::array<ByteRow, 256>& ByteRows() {
  static const std::array<ByteRow, 256> rows = [] {
    std::array<ByteRow, 256> table{};
    const QRgb ink = DisplayWidget::kInk.rgb();
    const QRgb background = DisplayWidget::kBackground.rgb();
    for (int byte = 0; byte < 256; ++byte)
      for (int bit = 0; bit < 8; ++bit) table[byte][bit] = (byte & (0x80 >> bit)) ? ink : background;
    return table;
  }();
  return rows;
}

// One display row, bytes [firstByte, endByte), into one image line.
void ConvertRow(const uint8_t* bits, int firstByte, int endByte, int scale, QRgb* line) {
  const auto& table = ByteRows();
  for (int b = firstByte; b < endByte; ++b) {
    const ByteRow& pixels = table[bits[b]];
    const int x = b * 8;
    const int count = std::min(8, Display::kWidth - x);
    if (scale == 1) {
      std::memcpy(line + x, pixels.data(), sizeof(QRgb) * count);
      continue;
    }
    QRgb* out = line + x * scale;
    for (int i = 0; i < count; ++i, out += scale) std::fill_n(out, scale, pixels[i]);
  }
}

}  // namespace

QImage MakeScreenImage(const Display& display, int scale) {
  QImage image(Display::kWidth * scale, Display::kHeight * scale, QImage::Format_RGB32);
  ConvertToScreenImage(display, {0, 0, Display::kWidth, Display::kHeight}, scale, image);
  return image;
}

void ConvertToScreenImage(const Display& display, const Rect& area, int scale, QImage& image) {
  const int x0 = std::max(area.x, 0);
  const int y0 = std::max(area.y, 0);
  const int x1 = std::min(area.x + area.w, Display::kWidth);
  const int y1 = std::min(area.y + area.h, Display::kHeight);
  if (x0 >= x1 || y0 >= y1) return;
  const int firstByte = x0 / 8;
  const int endByte = (x1 + 7) / 8;
  // Whole bytes: a few pixels either side of the rectangle are converted
  // again, unchanged, which is cheaper than masking them out.
  const size_t copyBytes = sizeof(QRgb) * (std::min(endByte * 8, Display::kWidth) - firstByte * 8) * scale;
  for (int y = y0; y < y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y * scale));
    ConvertRow(display.bits.data() + y * Display::kStride, firstByte, endByte, scale, line);
    const QRgb* first = line + firstByte * 8 * scale;
    for (int r = 1; r < scale; ++r)
      std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(y * scale + r)) + firstByte * 8 * scale, first, copyBytes);
  }
}

}  // namespace di1::desktop
