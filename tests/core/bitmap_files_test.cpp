// The BMP files the build writes next to the programs' resources: 1-bit
// monochrome, bit value 1 = ink shown white, the same pixels as the embedded
// pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/lcd/display.h"

namespace di1 {
namespace {

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BitmapFiles, AreMonochromeBmpsOfTheEmbeddedPictures) {
  for (PictureId id : {PictureId::GlyphSheet, PictureId::CursorBlock, PictureId::MainFrame,
                       PictureId::SmallFrame, PictureId::LargeFrame}) {
    const std::string path = std::string(DI1_BUILD_DIR) + "/resources/" + std::to_string(int(id)) + ".bmp";
    SCOPED_TRACE(path);
    std::vector<uint8_t> b = ReadFile(path);
    ASSERT_GE(b.size(), 62u);
    const Bitmap1& p = Picture(id);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(Le(b, 2, 4), b.size());
    const uint32_t offset = Le(b, 10, 4);
    EXPECT_EQ(Le(b, 14, 4), 40u);  // info header
    EXPECT_EQ(int32_t(Le(b, 18, 4)), p.width);
    EXPECT_EQ(int32_t(Le(b, 22, 4)), p.height);     // positive: bottom-up rows
    EXPECT_EQ(Le(b, 26, 2), 1u);                    // planes
    EXPECT_EQ(Le(b, 28, 2), 1u);                    // bits per pixel
    EXPECT_EQ(Le(b, 30, 4), 0u);                    // uncompressed
    EXPECT_EQ(Le(b, 54, 4) & 0xFFFFFF, 0x000000u);  // palette 0: black
    EXPECT_EQ(Le(b, 58, 4) & 0xFFFFFF, 0xFFFFFFu);  // palette 1: white
    const size_t rowBytes = ((p.width + 31) / 32) * 4;
    ASSERT_EQ(b.size(), offset + rowBytes * p.height);
    int wrong = 0;
    for (int y = 0; y < p.height; ++y) {
      const uint8_t* row = b.data() + offset + (p.height - 1 - y) * rowBytes;
      for (int x = 0; x < p.width; ++x) {
        const bool ink = (row[x / 8] >> (7 - x % 8)) & 1;
        if (ink != p.Ink(x, y) && wrong++ < 5) ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace di1
