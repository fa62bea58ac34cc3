#pragma once
// The generator's outputs. Each returns false if the file cannot be written.

#include <string>
#include <vector>

#include "resources/tools/canvas.h"

namespace di1::bitmaps {

// A monochrome BMP: 1 bit a pixel, palette entry 0 black and 1 white, bit
// value 1 = ink (so ink shows white when the file is viewed).
bool WriteBmp(const Canvas& picture, const std::string& path);

// A C++ source that embeds every picture packed 1 bit a pixel and defines
// di1::Picture(PictureId) of core/lcd/display.h.
bool WritePictureSource(const std::vector<NamedPicture>& pictures, const std::string& path);

// Debug views (binary PGM): the picture enlarged `scale` times, ink black
// on white; on the glyph sheet the lines between the boxes show grey.
bool WritePreview(const NamedPicture& picture, int scale, const std::string& path);

// Debug view of text set in the glyphs: one display row (10 x 14 pixels a
// cell) per line of `text`.
bool WriteSample(const Canvas& glyphSheet, const std::vector<std::string>& text, int scale,
                 const std::string& path);

}  // namespace di1::bitmaps
