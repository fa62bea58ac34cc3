#pragma once
// Writing an 8-bit RGB image as a PNG file with libpng. The whole write is
// checked, to the flush and close of the file: a full disk is a failure.

#include <cstdint>
#include <string>
#include <vector>

namespace di1::cli {

// `rgb` holds width * height pixels, three bytes each, row by row. False
// when the file cannot be created or written completely (a partial ordinary
// file is removed).
bool WritePngFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace di1::cli
