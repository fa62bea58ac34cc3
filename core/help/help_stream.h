#pragma once
// The help text streams of ROM image B: byte codes (core/device/rom_format.h)
// read from a start offset until an end code. Characters above 127 come from
// Windows-1252, the underscore is dropped, three or more line breaks in a row
// give one empty line; jump, select and call as in the page scripts.
// Addresses are device addresses of the bank at `bankBase`.
//
// Broken data ends the text where it would read outside ROM image B or the
// memory image, at a select table of no entries, and when the stream runs on
// without end.

#include <cstdint>
#include <string>

namespace di1 {

struct DeviceMemory;

// Upper bound on the codes one help text may read.
constexpr int32_t kHelpStepLimit = 65536;

// Appends the text of the stream at image offset `start` to `text` (UTF-8,
// lines ending in CR LF). The return address starts at image offset 0.
void ReadHelpStream(const DeviceMemory& mem, int32_t bankBase, int32_t start, std::string& text);

}  // namespace di1
