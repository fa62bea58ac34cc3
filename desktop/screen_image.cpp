#include "desktop/screen_image.h"

#include <algorithm>
#include <array>
#include <cstring>
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "desktop/display_widget.h"

namespace di1::desktop {
namespace {

// The 8 x S screen pixels of every display byte, one image line of them, at
// S image pixels per display pixel.
template <int S>
struct alignas(32) ByteRun : std::array<QRgb, 8 * S> {};

template <int S>
const std::array<ByteRun<S>, 256>& ByteRuns() {
  static const auto runs = [] {
    std::array<ByteRun<S>, 256> table{};
    const QRgb ink = DisplayWidget::kInk.rgb();
    const QRgb background = DisplayWidget::kBackground.rgb();
    for (int byte = 0; byte < 256; ++byte)
      for (int i = 0; i < 8 * S; ++i) table[byte][i] = (byte & (0x80 >> (i / S))) ? ink : background;
    return table;
  }();
  return runs;
}

// Rows [y0, y1), bytes [firstByte, endByte) of each, at zoom S: every
// display byte becomes one run of 8 x S pixels, read once and written
// straight into each of its S image lines. Copies of a constant size compile
// to a few moves of the widest registers the function is built for.
template <int S>
void ConvertRowsAt(const uint8_t* bits, int y0, int y1, int firstByte, int endByte, uchar* base,
                   qsizetype lineBytes) {
  const auto& runs = ByteRuns<S>();
  // The last byte of a row holds only the 205th to 200th pixels.
  constexpr int kWholeBytes = Display::kWidth / 8;
  constexpr int kLastPixels = Display::kWidth % 8;
  const int wholeEnd = std::min(endByte, kWholeBytes);
  for (int y = y0; y < y1; ++y) {
    const uint8_t* row = bits + y * Display::kStride;
    uchar* out = base + y * S * lineBytes + firstByte * sizeof(ByteRun<S>);
    for (int b = firstByte; b < wholeEnd; ++b, out += sizeof(ByteRun<S>)) {
      ByteRun<S> run;
      std::memcpy(run.data(), runs[row[b]].data(), sizeof(run));
      for (int line = 0; line < S; ++line) std::memcpy(out + line * lineBytes, run.data(), sizeof(run));
    }
    if (endByte > kWholeBytes)
      for (int line = 0; line < S; ++line)
        std::memcpy(out + line * lineBytes, runs[row[kWholeBytes]].data(), sizeof(QRgb) * kLastPixels * S);
  }
}

// Larger scales (a projector, zoom 4 at a scale factor of 2): pixel by pixel.
void ConvertRowsAnyScale(const uint8_t* bits, int y0, int y1, int firstByte, int endByte, int scale,
                         uchar* base, qsizetype lineBytes) {
  const auto& runs = ByteRuns<1>();
  const int x0 = firstByte * 8;
  const int x1 = std::min(endByte * 8, Display::kWidth);
  for (int y = y0; y < y1; ++y) {
    auto* line = reinterpret_cast<QRgb*>(base + y * scale * lineBytes);
    for (int x = x0; x < x1; ++x)
      std::fill_n(line + x * scale, scale, runs[bits[y * Display::kStride + x / 8]][x % 8]);
    for (int r = 1; r < scale; ++r)
      std::memcpy(base + (y * scale + r) * lineBytes + x0 * scale * sizeof(QRgb), line + x0 * scale,
                  sizeof(QRgb) * (x1 - x0) * scale);
  }
}

// The conversion of rows at zoom 1 to 4, by zoom.
using ScaledRows = void (*)(const uint8_t* bits, int y0, int y1, int firstByte, int endByte, uchar* base,
                            qsizetype lineBytes);
using RowsByZoom = std::array<ScaledRows, 4>;

constexpr RowsByZoom kPlainRows{ConvertRowsAt<1>, ConvertRowsAt<2>, ConvertRowsAt<3>, ConvertRowsAt<4>};

#if defined(__x86_64__) && defined(__GNUC__)
// The same with 32-byte moves where the processor has them: a run is one to
// four of them, read once and written to each of its lines.
template <int S>
__attribute__((target("avx2"))) void ConvertRowsWideAt(const uint8_t* bits, int y0, int y1, int firstByte,
                                                       int endByte, uchar* base, qsizetype lineBytes) {
  const auto& runs = ByteRuns<S>();
  constexpr int kWholeBytes = Display::kWidth / 8;
  constexpr int kLastPixels = Display::kWidth % 8;
  const int wholeEnd = std::min(endByte, kWholeBytes);
  // The last byte's 5 x S pixels: whole moves, then one that writes only
  // the lanes that are still in the line.
  constexpr int kLastLanes = kLastPixels * S;
  const __m256i lastMask =
      _mm256_cmpgt_epi32(_mm256_set1_epi32(kLastLanes % 8), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
  for (int y = y0; y < y1; ++y) {
    const uint8_t* row = bits + y * Display::kStride;
    uchar* out = base + y * S * lineBytes + firstByte * sizeof(ByteRun<S>);
#pragma GCC unroll 4
    for (int b = firstByte; b < wholeEnd; ++b, out += sizeof(ByteRun<S>)) {
      const auto* in = reinterpret_cast<const __m256i*>(&runs[0] + row[b]);
      __m256i run[S];
#pragma GCC unroll 4
      for (int k = 0; k < S; ++k) run[k] = _mm256_load_si256(in + k);
#pragma GCC unroll 4
      for (int line = 0; line < S; ++line)
#pragma GCC unroll 4
        for (int k = 0; k < S; ++k)
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + line * lineBytes) + k, run[k]);
    }
    if (endByte > kWholeBytes) {
      const auto* in = reinterpret_cast<const __m256i*>(&runs[0] + row[kWholeBytes]);
#pragma GCC unroll 4
      for (int line = 0; line < S; ++line) {
        auto* lineOut = reinterpret_cast<__m256i*>(out + line * lineBytes);
#pragma GCC unroll 4
        for (int k = 0; k < kLastLanes / 8; ++k) _mm256_storeu_si256(lineOut + k, _mm256_load_si256(in + k));
        if constexpr (kLastLanes % 8 != 0)
          _mm256_maskstore_epi32(reinterpret_cast<int*>(lineOut + kLastLanes / 8), lastMask,
                                 _mm256_load_si256(in + kLastLanes / 8));
      }
    }
  }
}

constexpr RowsByZoom kWideRows{ConvertRowsWideAt<1>, ConvertRowsWideAt<2>, ConvertRowsWideAt<3>,
                               ConvertRowsWideAt<4>};

const RowsByZoom& BestRows() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? kWideRows : kPlainRows;
}
#else
const RowsByZoom& BestRows() { return kPlainRows; }
#endif

}  // namespace

QImage MakeScreenImage(const Display& display, int scale) {
  QImage image(Display::kWidth * scale, Display::kHeight * scale, QImage::Format_RGB32);
  ConvertToScreenImage(display, {0, 0, Display::kWidth, Display::kHeight}, scale, image);
  return image;
}

void ConvertToScreenImage(const Display& display, const Rect& area, int scale, QImage& image,
                          ConversionPath path) {
  static const RowsByZoom& best = BestRows();
  const RowsByZoom& rows = path == ConversionPath::Baseline ? kPlainRows : best;
  const int x0 = std::max(area.x, 0);
  const int y0 = std::max(area.y, 0);
  const int x1 = std::min(area.x + area.w, Display::kWidth);
  const int y1 = std::min(area.y + area.h, Display::kHeight);
  if (x0 >= x1 || y0 >= y1 || scale < 1) return;
  // Whole bytes: a few pixels either side of the rectangle are converted
  // again, unchanged, which is cheaper than masking them out. One detach
  // check for the whole image, not one per line.
  const int firstByte = x0 / 8;
  const int endByte = (x1 + 7) / 8;
  if (scale <= static_cast<int>(rows.size()))
    rows[scale - 1](display.bits.data(), y0, y1, firstByte, endByte, image.bits(), image.bytesPerLine());
  else
    ConvertRowsAnyScale(display.bits.data(), y0, y1, firstByte, endByte, scale, image.bits(),
                        image.bytesPerLine());
}

}  // namespace di1::desktop
