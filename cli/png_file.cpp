#include "cli/png_file.h"

#include <png.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>

namespace di1::cli {
namespace {

// libpng reports an error by a long jump back into the writer; the message
// itself is not needed, the caller names the file.
void OnPngError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void OnPngWarning(png_structp, png_const_charp) {}

// The part that libpng may leave by a long jump: no objects with destructors
// live here.
bool Encode(std::FILE* file, int width, int height, const std::vector<uint8_t>& rgb) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, 3780, 3780, PNG_RESOLUTION_METER);  // 96 dots per inch
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, rgb.data() + static_cast<size_t>(y) * width * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  if (rgb.size() != static_cast<size_t>(width) * height * 3) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = Encode(file, width, height, rgb);
  ok = std::fflush(file) == 0 && ok;
  ok = !std::ferror(file) && ok;
  // Only an ordinary file is taken away again; a device such as /dev/full
  // stays where it is.
  struct stat st {};
  const bool ordinary = ::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode);
  ok = std::fclose(file) == 0 && ok;
  if (!ok && ordinary) std::remove(path.c_str());
  return ok;
}

}  // namespace di1::cli
