#include <cstdio>
#include <fstream>
#include <sstream>

#include "resources/tools/writers.h"

namespace di1::bitmaps {

bool WritePictureSource(const std::vector<NamedPicture>& pictures, const std::string& path) {
  std::ostringstream out;
  out << "// Written by di1-make-bitmaps from resources/pictures.txt and the glyph file.\n"
         "// Do not edit: change the sources and rebuild.\n\n"
         "#include <cstdint>\n\n"
         "#include \"core/lcd/display.h\"\n\n"
         "namespace di1 {\nnamespace {\n\n";
  for (const NamedPicture& p : pictures) {
    const int stride = (p.canvas.width + 7) / 8;
    out << "// " << p.number << " " << p.name << ": " << p.canvas.width << " x " << p.canvas.height << "\n";
    out << "const uint8_t kBits" << p.number << "[] = {";
    int written = 0;
    for (int y = 0; y < p.canvas.height; ++y) {
      for (int b = 0; b < stride; ++b) {
        unsigned byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          if (p.canvas.At(8 * b + bit, y)) byte |= 0x80u >> bit;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X,", byte);
        out << (written % 16 == 0 ? "\n    " : " ") << hex;
        ++written;
      }
    }
    out << "\n};\n";
    out << "const Bitmap1 kPicture" << p.number << "{" << p.canvas.width << ", " << p.canvas.height << ", "
        << stride << ", kBits" << p.number << "};\n\n";
  }
  out << "const Bitmap1 kNoPicture{};\n\n}  // namespace\n\n"
         "const Bitmap1& Picture(PictureId id) {\n"
         "  switch (static_cast<int>(id)) {\n";
  for (const NamedPicture& p : pictures) {
    out << "    case " << p.number << ": return kPicture" << p.number << ";\n";
  }
  out << "    default: return kNoPicture;\n  }\n}\n\n}  // namespace di1\n";
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out.str();
  return static_cast<bool>(file);
}

}  // namespace di1::bitmaps
