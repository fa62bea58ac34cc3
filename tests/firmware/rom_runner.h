#pragma once
// A small reference reader of the ROM byte codes for the firmware tests: it
// runs a page script into a 240-cell screen with its field descriptors, and
// a help stream into its text, as the instrument reads them. Bounded: bad
// code ends the run instead of reading outside the images.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace di1::test {

struct ScriptField {
  int row, col, width, help;
  int ramIndex, low, high;
};

struct ScriptRun {
  std::string screen = std::string(240, ' ');  // row r at 20r..20r+19
  std::vector<ScriptField> fields;
  int values = 0;  // values declared
  std::string Row(int r) const { return screen.substr(20 * r, 20); }
};

// RAM holds the device memory image (index = address - 0xC000); slots the
// 80 text-slot characters (missing ones read as 'X').
ScriptRun RunPageScript(const std::vector<uint8_t>& romA, int page, const std::vector<uint8_t>& ram,
                        const std::string& slots = {});

// The help text of page/help with "\n" line breaks (CP1252 bytes).
std::string RunHelpStream(const std::vector<uint8_t>& romB, int page, int help,
                          const std::vector<uint8_t>& ram);

}  // namespace di1::test
