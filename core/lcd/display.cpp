#include "core/lcd/display.h"

#include <algorithm>

namespace di1 {
namespace {

constexpr int kChunk = 32;  // pixels moved at once on unstretched rows

// Up to 32 pixels of a packed row, starting at pixel `pos`, right-aligned.
// Bytes past the row's end read as no ink.
uint32_t ReadPixels(const uint8_t* row, int rowBytes, int pos, int n) {
  const int first = pos >> 3;
  uint64_t window = 0;
  for (int i = 0; i < 5; ++i) {
    window <<= 8;
    if (first + i < rowBytes) window |= row[first + i];
  }
  const int shift = 40 - (pos & 7) - n;
  return static_cast<uint32_t>((window >> shift) & ((uint64_t{1} << n) - 1));
}

// Exclusive-or of n (<= 32) right-aligned pixels into a packed row at `pos`.
void XorPixels(uint8_t* row, int rowBytes, int pos, int n, uint32_t pixels) {
  const int first = pos >> 3;
  const uint64_t window = uint64_t{pixels} << (40 - (pos & 7) - n);
  for (int i = 0; i < 5 && first + i < rowBytes; ++i) {
    row[first + i] ^= static_cast<uint8_t>(window >> (8 * (4 - i)));
  }
}

// Source position for destination offset `offset` of a `dst`-long run taken
// from a `src`-long run starting at `start`: the source pixel under the
// centre of the destination pixel. With equal lengths this is start + offset;
// when shrinking, the first and the last source pixel both survive, so a
// frame keeps both its edges.
int64_t SourceAt(int64_t start, int64_t offset, int64_t src, int64_t dst) {
  // (2 * offset + 1) * src / (2 * dst), split so that no product overflows
  // even for absurd rectangles.
  const int64_t m = 2 * offset + 1, d = 2 * dst;
  return start + (m / d) * src + ((m % d) * src) / d;
}

// The destination range [lo, hi) inside [0, limit) whose source positions
// fall inside [0, size). Empty when lo >= hi. The mapping grows with the
// destination position, so the range is contiguous.
void ClipRun(int64_t dst, int64_t dstLen, int64_t src, int64_t srcLen, int64_t limit,
             int64_t size, int64_t& lo, int64_t& hi) {
  lo = std::max<int64_t>(dst, 0);
  hi = std::min<int64_t>(dst + dstLen, limit);
  if (srcLen == dstLen) {  // one to one: clip arithmetically
    lo = std::max(lo, dst - src);
    hi = std::min(hi, dst - src + size);
    return;
  }
  while (lo < hi && SourceAt(src, lo - dst, srcLen, dstLen) < 0) ++lo;
  while (lo < hi && SourceAt(src, hi - 1 - dst, srcLen, dstLen) >= size) --hi;
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool Ink(const Display& d, int x, int y) {
  if (x < 0 || y < 0 || x >= Display::kWidth || y >= Display::kHeight) return false;
  return (d.bits[y * Display::kStride + x / 8] >> (7 - x % 8)) & 1;
}

void ClearDisplay(Display& d) {
  d.bits.fill(0);
  d.changed = {0, 0, Display::kWidth, Display::kHeight};
  ++d.clearCount;
}

void XorBlit(Display& d, PictureId picture, int sx, int sy, int sw, int sh, int dx, int dy,
             int dw, int dh) {
  ++d.blitCount;
  const Bitmap1& pic = Picture(picture);
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || pic.bits == nullptr) return;
  int64_t x0, x1, y0, y1;
  ClipRun(dx, dw, sx, sw, Display::kWidth, pic.width, x0, x1);
  ClipRun(dy, dh, sy, sh, Display::kHeight, pic.height, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;

  const bool stretched = sw != dw;
  int sourceColumn[Display::kWidth];  // used only when stretched
  if (stretched) {
    for (int64_t x = x0; x < x1; ++x) sourceColumn[x] = int(SourceAt(sx, x - dx, sw, dw));
  }
  for (int64_t y = y0; y < y1; ++y) {
    const uint8_t* src = pic.bits + SourceAt(sy, y - dy, sh, dh) * pic.stride;
    uint8_t* dst = d.bits.data() + y * Display::kStride;
    if (!stretched) {
      const int64_t srcStart = sx + (x0 - dx);
      for (int64_t x = x0; x < x1; x += kChunk) {
        const int n = int(std::min<int64_t>(kChunk, x1 - x));
        uint32_t pixels = ReadPixels(src, pic.stride, int(srcStart + (x - x0)), n);
        if (pixels) XorPixels(dst, Display::kStride, int(x), n, pixels);
      }
    } else {
      for (int64_t x = x0; x < x1; ++x) {
        const int s = sourceColumn[x];
        if ((src[s >> 3] >> (7 - (s & 7))) & 1) dst[x >> 3] ^= uint8_t(0x80 >> (x & 7));
      }
    }
  }
  d.changed = Union(d.changed, {int(x0), int(y0), int(x1 - x0), int(y1 - y0)});
}

Rect TakeChangedRect(Display& d) {
  Rect r = d.changed;
  d.changed = {};
  return r;
}

}  // namespace di1
