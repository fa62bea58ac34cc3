#pragma once
// The runner's png command: the display area at 1:1, light green background
// and black ink, written as a PNG file. The desktop build writes it with
// QtGui; the web build, which has no Qt, with its own small encoder.

#include <string>

#include "core/lcd/display.h"

namespace di1::cli {

// False when the file cannot be written.
bool SaveDisplayPng(const Display& display, const std::string& path);

}  // namespace di1::cli
