#pragma once
// Reads the text sources of the pictures: the picture list (sizes and simple
// drawing commands) and the glyph file (one 9 x 12 block of '#' and '.' per
// character code). Every mistake is reported as "file:line: message"; the
// reader goes on after a mistake so that one run shows them all.

#include <array>
#include <string>
#include <vector>

#include "resources/tools/canvas.h"

namespace di1::bitmaps {

struct SourceErrors {
  std::vector<std::string> messages;  // "file:line: message"
  void Add(const std::string& file, int line, const std::string& message);
  bool Any() const { return !messages.empty(); }
};

using GlyphBox = std::array<std::array<bool, GlyphSheetLayout::kBoxWidth>, GlyphSheetLayout::kBoxHeight>;

// Glyphs indexed by code - 32. Missing or broken glyphs are reported.
std::array<GlyphBox, GlyphSheetLayout::kCount> ReadGlyphs(const std::string& path, SourceErrors& errors);

// The pictures 101..105 with their commands applied. Each must appear once.
std::vector<NamedPicture> ReadPictures(const std::string& path, SourceErrors& errors);

}  // namespace di1::bitmaps
