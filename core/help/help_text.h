#pragma once
// The help text builder: the instrument's help screen for the current page
// and selected field, read from the help text streams in ROM image B.

#include <cstdint>
#include <string>

#include "core/util/read_record.h"

namespace di1 {

struct DeviceMemory;

struct HelpState {
  std::string text;      // UTF-8, lines end in "\r\n"
  bool visible = false;  // the help flag: the help window is open
  // What the last build read: while none of it changed, `text` is what a
  // new build would give.
  ReadRecord reads;
  uint64_t builds = 0;  // help texts built since creation
};

// What a help text is built from: the ROM image B and RAM in `mem`, the page
// and the selected field's help number, and the text slots.
struct HelpSource {
  const DeviceMemory& mem;
  int32_t page = 0;
  int32_t helpNumber = 0;
  const uint8_t* textSlots = nullptr;
  bool reuseUnchangedRuns = true;  // false: build in full every time
};

// Rebuilds help.text for the page and field (or keeps it, when nothing the
// last build read has changed). The simulator's overload (core/simulator.h)
// takes the page on show and the selected field.
void BuildHelpText(HelpState& help, const HelpSource& source);

}  // namespace di1
