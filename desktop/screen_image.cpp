#include "desktop/screen_image.h"

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Two 16-byte moves where the machine has them; the compiler's own copy
// of 32 bytes goes 8 bytes at a time.
inline void CopyEightPixels(QRgb* out, const QRgb* in) {
#if defined(__SSE2__)
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), low);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4), high);
#else
  std::memcpy(out, in, sizeof(ByteRow));
#endif
}

// The 8 x S screen pixels of every display byte at S image pixels per
// display pixel (one line of them).
template <int S>
const std::array<std::array<QRgb, 8 * S>, 256>& ScaledByteRows() {
  static const auto rows = [] {
    std::array<std::array<QRgb, 8 * S>, 256> table{};
    const auto& plain = ByteRows();
    for (int byte = 0; byte < 256; ++byte)
      for (int i = 0; i < 8 * S; ++i) table[byte][i] = plain[byte][i / S];
    return table;
  }();
  return rows;
}

// One display row at zoom S: a copy of a whole run of 8 x S pixels per byte.
template <int S>
void ConvertRowScaled(const uint8_t* bits, int firstByte, int endByte, QRgb* line) {
  constexpr int kWholeBytes = Display::kWidth / 8;
  constexpr int kLastPixels = Display::kWidth % 8;
  const auto& rows = ScaledByteRows<S>();
  const int wholeEnd = std::min(endByte, kWholeBytes);
  QRgb* out = line + firstByte * 8 * S;
  for (int b = firstByte; b < wholeEnd; ++b, out += 8 * S)
    std::memcpy(out, rows[bits[b]].data(), sizeof(QRgb) * 8 * S);
  if (endByte > kWholeBytes) std::memcpy(out, rows[bits[kWholeBytes]].data(), sizeof(QRgb) * kLastPixels * S);
}

// One display row, bytes [firstByte, endByte), into one image line.
void ConvertRow(const std::array<ByteRow, 256>& table, const uint8_t* bits, int firstByte, int endByte,
                int scale, QRgb* line) {
  // The last byte of a row holds only the 205th to 200th pixels.
  constexpr int kWholeBytes = Display::kWidth / 8;
  constexpr int kLastPixels = Display::kWidth % 8;
  const int wholeEnd = std::min(endByte, kWholeBytes);
  if (scale == 1) {
    const QRgb* rows = table[0].data();
    QRgb* out = line + firstByte * 8;
    // Two bytes a turn halves the loop's own instructions.
    const uint8_t* in = bits + firstByte;
    const uint8_t* end = bits + wholeEnd;
    for (; in + 1 < end; in += 2, out += 16) {
      CopyEightPixels(out, rows + in[0] * 8);
      CopyEightPixels(out + 8, rows + in[1] * 8);
    }
    if (in < end) CopyEightPixels(out, rows + in[0] * 8);
    if (endByte > kWholeBytes)
      std::memcpy(line + kWholeBytes * 8, table[bits[kWholeBytes]].data(), sizeof(QRgb) * kLastPixels);
    return;
  }
  switch (scale) {
    case 2:
      ConvertRowScaled<2>(bits, firstByte, endByte, line);
      return;
    case 3:
      ConvertRowScaled<3>(bits, firstByte, endByte, line);
      return;
    case 4:
      ConvertRowScaled<4>(bits, firstByte, endByte, line);
      return;
    default:
      break;
  }
  for (int b = firstByte; b < endByte; ++b) {
    const ByteRow& pixels = table[bits[b]];
    const int count = b < kWholeBytes ? 8 : kLastPixels;
    QRgb* out = line + b * 8 * scale;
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
  const auto& table = ByteRows();
  const size_t copyBytes = sizeof(QRgb) * (std::min(endByte * 8, Display::kWidth) - firstByte * 8) * scale;
  // One detach check for the whole image, not one per line.
  uchar* base = image.bits();
  const qsizetype lineBytes = image.bytesPerLine();
  for (int y = y0; y < y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(base + y * scale * lineBytes);
    ConvertRow(table, display.bits.data() + y * Display::kStride, firstByte, endByte, scale, line);
    const QRgb* first = line + firstByte * 8 * scale;
    for (int r = 1; r < scale; ++r)
      std::memcpy(reinterpret_cast<QRgb*>(base + (y * scale + r) * lineBytes) + firstByte * 8 * scale, first,
                  copyBytes);
  }
}

}  // namespace di1::desktop
