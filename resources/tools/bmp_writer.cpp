#include <cstdint>
#include <fstream>

#include "resources/tools/writers.h"

namespace di1::bitmaps {
namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

bool WriteBmp(const Canvas& picture, const std::string& path) {
  constexpr uint32_t kHeaderSize = 14 + 40 + 2 * 4;
  const uint32_t rowBytes = ((picture.width + 31) / 32) * 4;  // rows end on 4-byte bounds
  const uint32_t imageSize = rowBytes * picture.height;
  std::string out;
  out += "BM";
  Put32(out, kHeaderSize + imageSize);
  Put32(out, 0);  // reserved
  Put32(out, kHeaderSize);
  Put32(out, 40);  // info header size
  Put32(out, picture.width);
  Put32(out, picture.height);  // positive: rows stored bottom up
  Put16(out, 1);               // planes
  Put16(out, 1);               // bits per pixel
  Put32(out, 0);               // no compression
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 2);  // palette entries used
  Put32(out, 2);
  Put32(out, 0x00000000);  // entry 0: black (blue, green, red, reserved)
  Put32(out, 0x00FFFFFF);  // entry 1: white
  for (int y = picture.height - 1; y >= 0; --y) {
    std::string row(rowBytes, '\0');
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y)) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    out += row;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace di1::bitmaps
