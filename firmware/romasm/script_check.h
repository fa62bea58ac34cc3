#pragma once
// Checks a page script's byte code along every path it can take, whatever
// the RAM holds: the page limits of core/device/rom_format.h (cells written,
// values and fields declared), no value shown that was not declared, every address operand
// inside the code (targets) or in RAM (variables), no return without a
// call, and no endless loop.

#include <cstdint>
#include <string>
#include <vector>

namespace di1::romasm {

// `code` is placed at device address `address`; `lines` gives the source
// line of each byte for the messages ("file:line: ...").
std::vector<std::string> CheckScriptPaths(const std::vector<uint8_t>& code, const std::vector<int>& lines,
                                          uint16_t address, const std::string& fileName);

}  // namespace di1::romasm
