#include "core/lcd/display.h"

#include <algorithm>
#include <cstring>

namespace di1 {
namespace {

// Pixels moved at once on unstretched rows: with up to 7 bits of offset in
// the first byte they span at most 8 bytes, one 64-bit value.
constexpr int kChunk = 57;

// Bytes that hold pixels [pos, pos + n) of a packed row.
inline int SpannedBytes(int pos, int n) { return ((pos & 7) + n + 7) >> 3; }

// n (1..57) pixels of a packed row from pixel `pos` on, right-aligned. Reads
// only the bytes that hold them.
uint64_t ReadPixels(const uint8_t* row, int pos, int n) {
  const uint8_t* p = row + (pos >> 3);
  const int bytes = SpannedBytes(pos, n);
  uint64_t window = 0;
  for (int i = 0; i < bytes; ++i) window = (window << 8) | p[i];
  window <<= 64 - 8 * bytes;  // first byte at the top
  return (window << (pos & 7)) >> (64 - n);
}

// Exclusive-or of n (1..57) right-aligned pixels into a packed row at `pos`.
void XorPixels(uint8_t* row, int pos, int n, uint64_t pixels) {
  uint8_t* p = row + (pos >> 3);
  const int bytes = SpannedBytes(pos, n);
  const uint64_t window = pixels << (64 - n - (pos & 7));
  for (int i = 0; i < bytes; ++i) p[i] ^= static_cast<uint8_t>(window >> (56 - 8 * i));
}

// Eight bytes from `p` as one number, the first byte at the top.
inline uint64_t LoadBigEndian(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return __builtin_bswap64(v);
}

inline void StoreBigEndian(uint8_t* p, uint64_t v) {
  v = __builtin_bswap64(v);
  std::memcpy(p, &v, sizeof v);
}

// One unstretched row: n pixels from source pixel `from` to display pixel `to`.
void XorRow(const uint8_t* src, int from, uint8_t* dst, int to, int n) {
  for (int done = 0; done < n; done += kChunk) {
    const int k = std::min(kChunk, n - done);
    const uint64_t pixels = ReadPixels(src, from + done, k);
    if (pixels) XorPixels(dst, to + done, k, pixels);
  }
}

// XorRow for a row with `srcRoom` and `dstRoom` bytes from the row's start
// to the end of its image: each chunk whose eight-byte windows lie inside
// both is read and combined as one 64-bit value.
void XorRowInImages(const uint8_t* src, size_t srcRoom, int from, uint8_t* dst, size_t dstRoom, int to,
                    int n) {
  for (int done = 0; done < n; done += kChunk) {
    const int k = std::min(kChunk, n - done);
    const int f = from + done, t = to + done;
    if (size_t(f >> 3) + 8 > srcRoom || size_t(t >> 3) + 8 > dstRoom) {
      XorRow(src, f, dst, t, k);
      continue;
    }
    const uint64_t pixels = (LoadBigEndian(src + (f >> 3)) << (f & 7)) >> (64 - k);
    if (pixels) {
      uint8_t* at = dst + (t >> 3);
      StoreBigEndian(at, LoadBigEndian(at) ^ (pixels << (64 - k - (t & 7))));
    }
  }
}

// The rows of an unstretched blit of at most 57 pixels across (a glyph, the
// cursor block): one 64-bit read of the source row and one 64-bit
// exclusive-or into the display row each, where both eight-byte windows lie
// inside their images. The bits of the window outside the n pixels are
// zero, so the bytes beyond them keep their values. Other rows take XorRow.
void XorNarrowRows(const Bitmap1& pic, int from, int sy, Display& d, int to, int y0, int y1, int n) {
  const size_t picSize = size_t(pic.stride) * size_t(pic.height);
  const size_t fromByte = size_t(from >> 3), toByte = size_t(to >> 3);
  const int fromShift = from & 7;
  const int toShift = 64 - n - (to & 7);
  const uint8_t* src = pic.bits + size_t(sy) * pic.stride;
  uint8_t* dst = d.bits.data() + size_t(y0) * Display::kStride;
  size_t srcAt = size_t(sy) * pic.stride + fromByte;
  size_t dstAt = size_t(y0) * Display::kStride + toByte;
  for (int y = y0; y < y1;
       ++y, src += pic.stride, dst += Display::kStride, srcAt += pic.stride, dstAt += Display::kStride) {
    if (srcAt + 8 > picSize || dstAt + 8 > d.bits.size()) {
      XorRow(src, from, dst, to, n);
      continue;
    }
    const uint64_t pixels = (LoadBigEndian(src + fromByte) << fromShift) >> (64 - n);
    if (pixels) StoreBigEndian(dst + toByte, LoadBigEndian(dst + toByte) ^ (pixels << toShift));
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
void ClipRun(int64_t dst, int64_t dstLen, int64_t src, int64_t srcLen, int64_t limit, int64_t size,
             int64_t& lo, int64_t& hi) {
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

// The glyph sheet holds 96 glyphs of 9 x 12 pixels, glyph g in the box at
// (10 * (g / 8) + 1, 13 * (g % 8) + 1). Their rows are taken out once, each
// left-aligned in 16 bits, so that a glyph blit is 12 two-byte exclusive-ors.
constexpr int kGlyphs = 96, kGlyphWidth = 9, kGlyphHeight = 12;

struct GlyphRows {
  uint16_t rows[kGlyphs][kGlyphHeight];
  uint8_t first[kGlyphs], end[kGlyphs];  // the rows with ink: first..end - 1
};

const GlyphRows& TheGlyphRows() {
  static const GlyphRows table = [] {
    GlyphRows t{};
    const Bitmap1& sheet = Picture(PictureId::GlyphSheet);
    for (int g = 0; g < kGlyphs; ++g) {
      const int sx = 10 * (g / 8) + 1, sy = 13 * (g % 8) + 1;
      for (int r = 0; r < kGlyphHeight; ++r) {
        uint16_t row = 0;
        for (int c = 0; c < kGlyphWidth; ++c)
          if (sheet.Ink(sx + c, sy + r)) row = static_cast<uint16_t>(row | (0x8000u >> c));
        t.rows[g][r] = row;
      }
      int first = 0, end = kGlyphHeight;
      while (first < end && t.rows[g][first] == 0) ++first;
      while (end > first && t.rows[g][end - 1] == 0) --end;
      t.first[g] = static_cast<uint8_t>(first);
      t.end[g] = static_cast<uint8_t>(end);
    }
    return t;
  }();
  return table;
}

// The glyph whose box starts at (sx, sy) of the glyph sheet, or -1.
int GlyphOfBox(int sx, int sy) {
  if (sx < 1 || sy < 1 || (sx - 1) % 10 != 0 || (sy - 1) % 13 != 0) return -1;
  const int column = (sx - 1) / 10, row = (sy - 1) / 13;
  if (row >= 8 || column >= kGlyphs / 8) return -1;
  return 8 * column + row;
}

// A whole glyph at (x, y), which lies inside the display: 9 pixels shifted
// by at most 7 span two bytes of a display row. Rows without ink change
// nothing and are passed over.
void XorGlyphRows(Display& d, int glyph, int x, int y) {
  const GlyphRows& table = TheGlyphRows();
  const uint16_t* rows = table.rows[glyph];
  const int end = table.end[glyph];
  const int shift = x & 7;
  uint8_t* dst = d.bits.data() + size_t(y + table.first[glyph]) * Display::kStride + size_t(x >> 3);
  for (int r = table.first[glyph]; r < end; ++r, dst += Display::kStride) {
    const unsigned v = unsigned(rows[r]) >> shift;
    dst[0] ^= static_cast<uint8_t>(v >> 8);
    dst[1] ^= static_cast<uint8_t>(v);
  }
}

bool GlyphInside(int x, int y) {
  return x >= 0 && y >= 0 && x <= Display::kWidth - kGlyphWidth && y <= Display::kHeight - kGlyphHeight;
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

void XorBlit(Display& d, PictureId picture, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
  ++d.blitCount;
  if (picture == PictureId::GlyphSheet && sw == kGlyphWidth && sh == kGlyphHeight && dw == sw && dh == sh &&
      GlyphInside(dx, dy)) {
    const int glyph = GlyphOfBox(sx, sy);
    if (glyph >= 0) {  // a whole glyph inside the display: nothing to clip
      XorGlyphRows(d, glyph, dx, dy);
      d.changed = Union(d.changed, {dx, dy, dw, dh});
      return;
    }
  }
  const Bitmap1& pic = Picture(picture);
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0 || pic.bits == nullptr) return;
  int64_t x0, x1, y0, y1;
  ClipRun(dx, dw, sx, sw, Display::kWidth, pic.width, x0, x1);
  ClipRun(dy, dh, sy, sh, Display::kHeight, pic.height, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;

  if (sw == dw && sh == dh) {
    // Unstretched (glyphs, the cursor block, most frames): the source is the
    // destination moved by a fixed offset, row by row in whole bytes.
    const int n = int(x1 - x0);
    const int from = int(sx + (x0 - dx));
    if (n <= kChunk) {
      XorNarrowRows(pic, from, int(sy + (y0 - dy)), d, int(x0), int(y0), int(y1), n);
      d.changed = Union(d.changed, {int(x0), int(y0), n, int(y1 - y0)});
      return;
    }
    const size_t picSize = size_t(pic.stride) * size_t(pic.height);
    for (int64_t y = y0; y < y1; ++y) {
      const size_t srcAt = size_t(sy + (y - dy)) * size_t(pic.stride);
      const size_t dstAt = size_t(y) * Display::kStride;
      XorRowInImages(pic.bits + srcAt, picSize - srcAt, from, d.bits.data() + dstAt, d.bits.size() - dstAt,
                     int(x0), n);
    }
  } else {
    const bool stretchedX = sw != dw;
    int sourceColumn[Display::kWidth];  // used only when stretched across
    if (stretchedX) {
      for (int64_t x = x0; x < x1; ++x) sourceColumn[x] = int(SourceAt(sx, x - dx, sw, dw));
    }
    for (int64_t y = y0; y < y1; ++y) {
      const uint8_t* src = pic.bits + SourceAt(sy, y - dy, sh, dh) * pic.stride;
      uint8_t* dst = d.bits.data() + y * Display::kStride;
      if (!stretchedX) {
        XorRow(src, int(sx + (x0 - dx)), dst, int(x0), int(x1 - x0));
        continue;
      }
      for (int64_t x = x0; x < x1; ++x) {
        const int s = sourceColumn[x];
        if ((src[s >> 3] >> (7 - (s & 7))) & 1) dst[x >> 3] ^= uint8_t(0x80 >> (x & 7));
      }
    }
  }
  d.changed = Union(d.changed, {int(x0), int(y0), int(x1 - x0), int(y1 - y0)});
}

void XorGlyph(Display& d, int glyph, int x, int y) {
  if (glyph < 0 || glyph > 1000) {  // the box lies outside the sheet: nothing to draw
    ++d.blitCount;
    return;
  }
  if (glyph >= kGlyphs || !GlyphInside(x, y)) {
    XorBlit(d, PictureId::GlyphSheet, 10 * (glyph / 8) + 1, 13 * (glyph % 8) + 1, kGlyphWidth, kGlyphHeight,
            x, y, kGlyphWidth, kGlyphHeight);
    return;
  }
  ++d.blitCount;
  XorGlyphRows(d, glyph, x, y);
  d.changed = Union(d.changed, {x, y, kGlyphWidth, kGlyphHeight});
}

Rect TakeChangedRect(Display& d) {
  Rect r = d.changed;
  d.changed = {};
  return r;
}

}  // namespace di1
