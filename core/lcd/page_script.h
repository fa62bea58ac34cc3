#pragma once
// The page-script interpreter: runs a page script from ROM image A into the
// screen buffer and fills the variable list and the field tables. The byte
// codes are those of core/device/rom_format.h.
//
// Broken data never reads or writes outside a table: the script stops where
// it would write a 242nd character, declare a 52nd value or a 41st field,
// show a value it did not declare, read a text slot character past the spare
// one, read outside ROM image A or the memory image, select from an empty
// table, return without a remembered return point, or run on without end.

#include <cstdint>

namespace di1 {

struct ScreenContext;
class ReadRecord;

enum class ScriptEnd {
  EndCode,     // an end byte was reached
  BrokenData,  // the script broke one of the limits above
};

// Upper bound on the commands one script may run; a well-formed script runs
// a few hundred.
constexpr int32_t kScriptStepLimit = 65536;

class ScriptOutputs;

// Runs the script that starts at device address `start` in the bank at
// screen.render.bankBase. The caller has reset the buffer and the tables. With
// `reads`, every RAM byte and text slot character the script reads is noted
// there (the caller has started the record). With `outputs` too, `reads`
// notes only what the selects read, and each value shown is noted in
// `outputs` (forgotten unless the run reaches its end).
ScriptEnd RunPageScript(const ScreenContext& screen, int32_t start, ReadRecord* reads = nullptr,
                        ScriptOutputs* outputs = nullptr);

// After a run noted in `outputs`, while everything its selects read is
// unchanged: writes into the screen buffer the values whose RAM word or text
// slot characters changed, as a new run would.
void RefreshScriptOutputs(const ScreenContext& screen, ScriptOutputs& outputs);

}  // namespace di1
