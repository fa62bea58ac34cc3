#pragma once
// The help text streams of ROM image B: byte codes read from a start offset
// until an end code.
//   32..255 (not 95)  a character (above 127 from Windows-1252)
//   95 '_'            dropped
//   13                line break; three or more in a row give one empty line
//   1 w               jump
//   2 w w n*w         select by the RAM byte at the variable (last entry
//                     when the byte is beyond the table)
//   3 w ...           remember the return address, then select
//   4                 return to the one remembered return address
//   5 w w             remember the return address, jump
//   0, 6..12, 14..31  end
// Addresses are device addresses of the bank at `bankBase`.
//
// Broken data ends the text where it would read outside ROM image B or the
// memory image, at a select table of no entries, and when the stream runs on
// without end.

#include <cstdint>
#include <string>

namespace di1 {

struct DeviceMemory;
class ReadRecord;

// Upper bound on the codes one help text may read.
constexpr int32_t kHelpStepLimit = 65536;

// Appends the text of the stream at image offset `start` to `text` (UTF-8,
// lines ending in CR LF). The return address starts at image offset 0.
// With `reads`, every RAM byte a select reads is noted there.
void ReadHelpStream(const DeviceMemory& mem, int32_t bankBase, int32_t start, std::string& text,
                    ReadRecord* reads = nullptr);

}  // namespace di1
